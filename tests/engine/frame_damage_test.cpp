// A target that keeps the last frame is painted again only where the stage
// changed, and then shows what a whole new frame shows; a still stage costs
// nothing.
#include <gtest/gtest.h>
#include <cairo.h>

#include <functional>

#include "DrawnShapes.hpp"
#include "engine/display/TextField.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/render/FrameDamage.hpp"
#include "engine/render/Renderer.hpp"

using namespace engine;
using enginetest::filledRect;

namespace {

constexpr int kWidth = 400, kHeight = 200;

struct Scene {
    headless::HeadlessBackend backend{enginetest::stageOf(200, 100)};
    std::shared_ptr<Container> screen = make<Container>();
    std::shared_ptr<Shape> box = filledRect(40, 40, 0xFF0000);
    std::shared_ptr<Shape> other = filledRect(30, 60, 0x0000FF);
    std::shared_ptr<Shape> mask = filledRect(100, 100, 0x000000);
    std::shared_ptr<Container> masked = make<Container>();
    std::shared_ptr<TextField> text = make<TextField>();

    Scene() {
        box->setPosition({10, 10});
        other->setPosition({30, 20});
        screen->addChild(box);
        screen->addChild(other);
        text->setText("a");
        text->setPosition({100, 50});
        screen->addChild(text);
        masked->addChild(filledRect(80, 80, 0x00AA00));
        masked->setPosition({110, 0});
        mask->setPosition({120, 10});
        masked->setMask(mask);
        screen->addChild(mask);
        screen->addChild(masked);
        backend.stage().addChild(screen);
    }
};

// A kept target and what it was last painted from.
struct Kept {
    BitmapData picture{kWidth, kHeight, 0xFF000000};
    FrameDamage damage;
    Renderer renderer;
    std::vector<Rect> last;

    void draw(const Stage& stage) {
        last = damage.update(stage, kWidth, kHeight);
        cairo_t* cr = cairo_create(picture.surface());
        renderer.renderStage(cr, stage, kWidth, kHeight, last);
        cairo_destroy(cr);
        cairo_surface_flush(picture.surface());
    }
};

}  // namespace

TEST(FrameDamage, WhatChangedIsPaintedAgainAndShowsAsAWholeFrameWould) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"moved", [](Scene& s) { s.box->setX(150); }},
        {"hidden", [](Scene& s) { s.box->setVisible(false); }},
        {"restacked", [](Scene& s) { s.screen->setChildIndex(s.box.get(), 1); }},
        {"drawn on", [](Scene& s) {
             s.box->graphics().beginFill(Color{0x00FF00});
             s.box->graphics().drawRect(0, 0, 40, 40);
         }},
        {"tinted", [](Scene& s) { s.box->setTint(Color{0x0000FF}); }},
        {"faded", [](Scene& s) { s.box->setAlpha(0.2); }},
        {"its mask moved", [](Scene& s) { s.mask->setX(160); }},
        {"text changed", [](Scene& s) { s.text->setText("a longer line"); }},
        {"added", [](Scene& s) { s.screen->addChild(filledRect(30, 30, 0x00FF00)); }},
        {"removed", [](Scene& s) { s.screen->removeChild(s.other.get()); }},
        {"background", [](Scene& s) { s.backend.stage().setBackground(Color{0x00FFFF}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene kept, fresh;
        Kept target;
        for (int i = 0; i < 3; ++i) target.draw(kept.backend.stage());
        EXPECT_TRUE(target.last.empty()) << "a still stage paints nothing";
        c.change(kept);
        c.change(fresh);
        target.draw(kept.backend.stage());
        EXPECT_FALSE(target.last.empty());
        auto expected = fresh.backend.render(kWidth, kHeight);
        int differ = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) differ += target.picture.pixel32(x, y) != expected->pixel32(x, y);
        EXPECT_EQ(differ, 0);
    }
}

TEST(FrameDamage, TheWholeTargetAtFirstAfterAResizeAndWhenForgotten) {
    Scene s;
    FrameDamage damage;
    const Stage& stage = s.backend.stage();
    auto whole = [](const std::vector<Rect>& boxes, int w, int h) {
        return boxes.size() == 1 && boxes[0].x == 0 && boxes[0].y == 0 && boxes[0].width == w && boxes[0].height == h;
    };
    EXPECT_TRUE(whole(damage.update(stage, kWidth, kHeight), kWidth, kHeight));
    EXPECT_TRUE(damage.update(stage, kWidth, kHeight).empty());
    EXPECT_TRUE(whole(damage.update(stage, 300, 150), 300, 150));
    damage.forget();
    EXPECT_TRUE(whole(damage.update(stage, 300, 150), 300, 150));
    // Two small changes far apart are two small boxes.
    s.box->setY(12);
    s.masked->setY(2);
    auto boxes = damage.update(stage, 300, 150);
    double area = 0;
    for (const auto& b : boxes) area += b.width * b.height;
    EXPECT_LT(area, 300 * 150 / 2);
}
