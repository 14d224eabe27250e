// Objects drawn as a group (alpha, tint, mask) are painted through kept
// layers, or straight from their own raster when they have no children.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "DrawnShapes.hpp"
#include "engine/raster/BitmapData.hpp"

using namespace engine;
using enginetest::filledCircle;
using enginetest::filledRect;

namespace {

// Largest difference of any channel, alpha included, over the whole picture.
int largestDifference(const BitmapData& a, const BitmapData& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            std::uint32_t p = a.pixel32(x, y), q = b.pixel32(x, y);
            for (int shift : {0, 8, 16, 24})
                most = std::max(most, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    return most;
}

// Colours within one step of each other, for blends that may round either way.
bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 1) return false;
    return true;
}

}  // namespace

TEST(RenderGroups, AChildlessDrawingLooksTheSameAsOneInsideAContainer) {
    struct Case {
        const char* what;
        std::function<void(DisplayObject& o, Stage& stage)> apply;
    };
    // The mask is a half-transparent disc, so its own alpha counts as well.
    auto maskOn = [](DisplayObject& o, Stage& stage) {
        auto mask = filledCircle(0, 0, 30, 0x00FF00);
        mask->graphics().beginFill(Color{0x00FF00}, 0.5);
        mask->graphics().drawCircle(40, 10, 20);
        mask->setPosition({75.4, 40.6});
        stage.addChild(mask);
        o.setMask(mask);
    };
    const Case cases[] = {
        {"half transparent", [](DisplayObject& o, Stage&) { o.setAlpha(0.5); }},
        {"tinted", [](DisplayObject& o, Stage&) { o.setTint(Color{0x3366FF}); }},
        {"tinted and transparent", [](DisplayObject& o, Stage&) {
             o.setTint(Color{0x3366FF});
             o.setAlpha(0.3);
         }},
        {"masked", maskOn},
        {"masked and transparent", [&](DisplayObject& o, Stage& s) {
             maskOn(o, s);
             o.setAlpha(0.6);
         }},
        {"masked and tinted", [&](DisplayObject& o, Stage& s) {
             maskOn(o, s);
             o.setTint(Color{0xFFCC00});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<BitmapData> pictures[2];
        for (int wrapped = 0; wrapped < 2; ++wrapped) {
            headless::HeadlessBackend backend{enginetest::stageOf(200, 100)};
            // Half-transparent red with a rim: the tint must keep every alpha.
            auto drawing = filledCircle(0, 0, 35, 0xFF0000);
            drawing->graphics().beginFill(Color{0x0000FF}, 0.4);
            drawing->graphics().drawRect(-20, -45, 70, 30);
            std::shared_ptr<DisplayObject> shown = drawing;
            if (wrapped) {
                auto box = make<Container>();
                box->addChild(drawing);
                shown = box;
            }
            shown->setPosition({90.3, 50.2});
            backend.stage().addChild(shown);
            c.apply(*shown, backend.stage());
            pictures[wrapped] = backend.render();
        }
        EXPECT_LE(largestDifference(*pictures[0], *pictures[1]), 1);
    }
}

TEST(RenderGroups, AFrameShowsNothingOfTheGroupsOfTheFrameBefore) {
    headless::HeadlessBackend backend{enginetest::stageOf(200, 100)};
    auto box = make<Container>();
    box->addChild(filledRect(200, 100, 0xFF0000));
    box->setAlpha(0.5);
    backend.stage().addChild(box);
    EXPECT_PRED2(near, backend.render()->pixel(150, 80), 0xFF8080u);

    // Smaller and elsewhere, in a layer that covered the whole stage last frame.
    box->setScale(0.25);
    box->setPosition({10, 10});
    box->setTint(Color{0x0000FF});
    auto picture = backend.render();
    EXPECT_EQ(picture->pixel(150, 80), 0xFFFFFFu);
    EXPECT_EQ(picture->pixel(5, 5), 0xFFFFFFu);
    EXPECT_PRED2(near, picture->pixel(30, 20), 0x8080FFu);
}
