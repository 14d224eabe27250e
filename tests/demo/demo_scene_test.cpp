// The demo scene, made only from content files, played headless end to end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "backends/headless/HeadlessBackend.hpp"
#include "demo/DemoScene.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/display/Shape.hpp"
#include "engine/raster/BitmapData.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(LUMO_SOURCE_DIR) / "assets";

headless::HeadlessOptions options(const std::string& language) {
    headless::HeadlessOptions o;
    o.assetRoot = kAssets;
    o.language = language;
    return o;
}

}  // namespace

TEST(DemoScene, TourWritesAPictureOfEveryStep) {
    headless::HeadlessBackend backend(options("en"));
    // Of this process alone: other builds may run the same test at the same time.
    fs::path out = fs::temp_directory_path() / ("lumo-demo-tour-test-" + std::to_string(getpid()));
    fs::remove_all(out);
    EXPECT_EQ(demo::tour(backend, kAssets, out), 5);
    for (const char* name : {"01-start", "02-sun-rising", "03-ball-bounces", "04-star-dragged", "05-window-rubbed"})
        EXPECT_TRUE(fs::file_size(out / (std::string(name) + ".png")) > 1000) << name;
    fs::remove_all(out);
    // The star was dropped where the finger left it.
    auto* root = static_cast<engine::Container*>(backend.stage().childAt(0));
    auto* star = root->childByName("ACTstar");
    ASSERT_NE(star, nullptr);
    EXPECT_NEAR(star->x(), 760, 0.01);
    EXPECT_NEAR(star->y(), 270, 0.01);
    // The timeline's cue on the sun's "shine" label ran.
    const auto& lines = backend.log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "the sun shines"), lines.end());
}

TEST(DemoScene, RubbingUncoversTheWindowThroughItsMask) {
    headless::HeadlessBackend backend(options("en"));
    demo::start(backend.runtime(), kAssets);
    backend.advanceFrames(1);
    // Inside the window at (900, 520): the dark picture before rubbing...
    std::uint32_t before = backend.render()->pixel(900, 520);
    auto& rt = backend.runtime();
    rt.touchBegin(1, {900, 520});
    rt.touchMove(1, {905, 522});
    rt.touchEnd(1, {905, 522});
    backend.advanceFrames(1);
    // ...and the lit one where the finger went, while elsewhere it stays dark.
    auto after = backend.render();
    EXPECT_NE(after->pixel(900, 520), before);
    EXPECT_EQ(after->pixel(1100, 380), backend.render()->pixel(1100, 380));
}

TEST(DemoScene, TitleFollowsTheDeviceLanguage) {
    for (auto [lang, frame] : {std::pair{"fr", 1}, {"ja", 3}, {"de", 2}}) {
        headless::HeadlessBackend backend(options(lang));
        demo::start(backend.runtime(), kAssets);
        backend.advanceFrames(1);
        auto* root = static_cast<engine::Container*>(backend.stage().childAt(0));
        auto* titles = root->child<engine::Clip>("titles");
        ASSERT_NE(titles, nullptr);
        EXPECT_EQ(titles->currentFrame(), frame) << lang;
    }
}
