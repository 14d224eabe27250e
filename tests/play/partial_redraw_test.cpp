// The book drawn into a window that keeps its last frame, painted again only
// where it changed, shows frame for frame what it shows painted whole: the
// logo, the menu, a story opened, a drag, a page turned, the quit question
// over a page, the colouring board drawn on. (A pose that comes to rest is
// drawn exactly a frame later than in a whole frame.)
#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/raster/BitmapData.hpp"
#include "engine/render/FrameDamage.hpp"
#include "engine/render/Renderer.hpp"
#include "tools/play/Runner.hpp"
#include "tools/play/ScenarioParser.hpp"
#include "tools/play/Session.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 480, kHeight = 300;

const char* kWalk =
    "until root label == mainMenu within 300 frames\n"
    "frames 10\n"
    "tap on mainMenuClip/Histoire002_MainDebutChapitre\n"
    "frames 20\n"
    "tap on nextBtn\n"
    "frames 20\n"
    "drag 1 from histoire002Clip/hist02Page02/ACTlumoHist02Page02_persoDrag to 690,640 frames 12\n"
    "frames 20\n"
    "key back\n"
    "frames 20\n"
    "tap on stage/quitRoot/quit/ACTnon\n"
    "frames 10\n"
    "tap on homeBtn\n"
    "frames 20\n"
    "tap on mainMenuClip/Bonus_MainDebutBonus\n"
    "frames 10\n"
    "drag 1 from 300,300 to 500,340 frames 6\n"
    "frames 10\n";

std::uint64_t fingerprint(const engine::BitmapData& picture) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) h = (h ^ picture.pixel32(x, y)) * 0x100000001B3ULL;
    return h;
}

// A fingerprint of every frame of the walk, drawn one way or the other.
std::vector<std::uint64_t> frames(bool partial) {
    play::SessionSetup setup;
    setup.assets = fs::path(LUMO_SOURCE_DIR) / "assets";
    setup.scene = "book";
    play::Session s(setup, nullptr);
    auto kept = std::make_shared<engine::BitmapData>(kWidth, kHeight, 0xFF000000);
    engine::FrameDamage damage;
    engine::Renderer renderer;
    std::vector<std::uint64_t> shown;
    s.setFrameWatcher([&](double) {
        const engine::Stage& stage = s.backend().stage();
        if (partial) {
            cairo_t* cr = cairo_create(kept->surface());
            renderer.renderStage(cr, stage, kWidth, kHeight, damage.update(stage, kWidth, kHeight));
            cairo_destroy(cr);
            cairo_surface_flush(kept->surface());
            shown.push_back(fingerprint(*kept));
        } else {
            shown.push_back(fingerprint(*s.backend().render(kWidth, kHeight)));
        }
    });
    play::RunOptions options;
    options.outDir = fs::temp_directory_path();
    std::ostringstream sink;
    auto r = play::playOn(s, play::parseScenario(kWalk, "walk.scn", true), options, sink);
    EXPECT_EQ(r.outcome, play::RunResult::Outcome::Passed) << r.message;
    return shown;
}

}  // namespace

TEST(PartialRedraw, EveryFrameShowsWhatTheWholeFrameShows) {
    const auto whole = frames(false);
    const auto partial = frames(true);
    ASSERT_EQ(partial.size(), whole.size());
    // A pose come to rest is drawn exactly in the frame after; the window
    // that kept it mapped from another raster shows the exact one a frame
    // later, never more.
    for (size_t i = 1; i < whole.size(); ++i)
        EXPECT_TRUE(partial[i] == whole[i] || partial[i - 1] == whole[i - 1]) << "frames " << i - 1 << " and " << i;
    EXPECT_EQ(partial.back(), whole.back());
}
