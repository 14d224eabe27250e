// A target that keeps the last frame is painted again only where the stage
// changed, and then shows what a whole new frame shows; a still stage costs
// nothing.
#include <gtest/gtest.h>
#include <cairo.h>

#include <functional>

#include "DrawnShapes.hpp"
#include "engine/display/ArtShape.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/display/TextField.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/render/FrameDamage.hpp"
#include "engine/render/PaintOrder.hpp"
#include "engine/render/PaintSignature.hpp"
#include "engine/render/Renderer.hpp"

using namespace engine;
using enginetest::filledRect;

namespace {

// Twice the stage's 200 by 100 units, so one stage unit is two pixels and a quarter of a unit is
// half a pixel.
constexpr int kWidth = 400, kHeight = 200;

// A stage with the kinds of content a change can touch: shapes, text, a masked container and a
// canvas. The box covers 10 to 50 both ways and overlaps the other shape, which starts at (30,
// 20), so swapping their order changes pixels. Tests build two of these alike, one painted
// piecemeal and one rendered whole for comparison.
struct Scene {
    headless::HeadlessBackend backend{enginetest::stageOf(200, 100)};
    std::shared_ptr<Container> screen = make<Container>();
    std::shared_ptr<Shape> box = filledRect(40, 40, 0xFF0000);
    std::shared_ptr<Shape> other = filledRect(30, 60, 0x0000FF);
    std::shared_ptr<Shape> mask = filledRect(100, 100, 0x000000);
    std::shared_ptr<Container> masked = make<Container>();
    std::shared_ptr<TextField> text = make<TextField>();
    std::shared_ptr<Canvas> canvas = make<Canvas>(Rect::of(0, 0, 60, 30));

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
        canvas->setPosition({10, 60});
        canvas->beginFill(Color{0x884400});
        canvas->drawCircle(10, 10, 8);
        screen->addChild(canvas);
        backend.stage().addChild(screen);
    }
};

Paint solid(std::uint32_t rgb, double opacity = 1) {
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = Color{rgb};
    p.opacity = opacity;
    return p;
}

// Needs at least one corner, since the first is read without a check. The order of the corners is
// kept, which lets a case go round the same rectangle the other way.
VectorPath outline(std::vector<Point> corners, Paint fill) {
    VectorPath p;
    p.commands.push_back({PathCommand::Op::Move, {corners[0]}});
    for (size_t i = 1; i < corners.size(); ++i) p.commands.push_back({PathCommand::Op::Line, {corners[i]}});
    p.commands.push_back({PathCommand::Op::Close, {}});
    p.fill = std::move(fill);
    return p;
}

VectorPath rectangle(double x, double y, double w, double h, Paint fill) {
    return outline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, std::move(fill));
}

std::shared_ptr<ArtShape> artOf(std::vector<VectorPath> paths) {
    return make<ArtShape>(std::make_shared<const VectorArt>(std::move(paths)));
}

// Compares exactly, with no tolerance, so both pictures have to be at least kWidth by kHeight.
int differingPixels(const BitmapData& a, const BitmapData& b) {
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differ += a.pixel32(x, y) != b.pixel32(x, y);
    return differ;
}

// A kept target and what it was last painted from.
struct Kept {
    BitmapData picture{kWidth, kHeight, 0xFF000000};
    FrameDamage damage;
    Renderer renderer;
    std::vector<Rect> last;

    // The picture is not cleared between draws: pixels outside the returned boxes keep what an
    // earlier draw put there. A change missing from the boxes therefore stays visible as a
    // difference from a fresh render. The boxes are kept in `last`, so a test can ask whether
    // anything was painted at all.
    void draw(const Stage& stage) {
        last = damage.update(stage, kWidth, kHeight);
        cairo_t* cr = cairo_create(picture.surface());
        renderer.renderStage(cr, stage, kWidth, kHeight, last);
        cairo_destroy(cr);
        // The pixels are read directly afterwards, so cairo has to finish any pending drawing on
        // the surface first.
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
        {"painted into", [](Scene& s) { s.canvas->drawRect(30, 5, 20, 20); }},
        {"added", [](Scene& s) { s.screen->addChild(filledRect(30, 30, 0x00FF00)); }},
        {"removed", [](Scene& s) { s.screen->removeChild(s.other.get()); }},
        {"background", [](Scene& s) { s.backend.stage().setBackground(Color{0x00FFFF}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene kept, fresh;
        Kept target;
        // The first draw paints the whole target, and by the third nothing has changed since the
        // one before, so its list of boxes has to be empty.
        for (int i = 0; i < 3; ++i) target.draw(kept.backend.stage());
        EXPECT_TRUE(target.last.empty()) << "a still stage paints nothing";
        c.change(kept);
        // The same change goes to a stage that has never been painted. Its single whole render is
        // the reference for the patched picture.
        c.change(fresh);
        target.draw(kept.backend.stage());
        EXPECT_FALSE(target.last.empty());
        EXPECT_EQ(differingPixels(target.picture, *fresh.backend.render(kWidth, kHeight)), 0);
    }
}

// A screen raised over another that plays on under it: what an opaque
// drawing hides wholly costs nothing, and shows again as it should once the
// drawing goes.
TEST(FrameDamage, WhatAnOpaqueDrawingHidesIsNotPainted) {
    struct Case {
        const char* what;
        std::vector<VectorPath> paths;
        double x, rotation;
        // True where moving the box underneath must cause no painting at all.
        bool hides;
    };
    const Paint blue = solid(0x3366AA);
    // The cover has to be one opaque, upright rectangle that fills the stage to the edge in whole
    // pixels. The box moves between x 10 and 190, so even the cover that is 199 wide lies over all
    // of it, yet it does not count as hiding. The five-cornered outline does not count either,
    // though it contains the whole stage.
    const Case cases[] = {
        {"an opaque rectangle over the stage", {rectangle(0, 0, 200, 100, blue)}, 0, 0, true},
        {"under other paths", {rectangle(-10, -10, 220, 120, blue), rectangle(50, 20, 40, 40, solid(0xFF0000, 0.3))},
         0, 0, true},
        {"drawn the other way round", {outline({{0, 100}, {200, 100}, {200, 0}, {0, 0}}, blue)}, 0, 0, true},
        {"see-through", {rectangle(0, 0, 200, 100, solid(0x3366AA, 0.9))}, 0, 0, false},
        {"short of the stage's edge", {rectangle(0, 0, 199, 100, blue)}, 0, 0, false},
        {"half a pixel off", {rectangle(0, 0, 200, 100, blue)}, 0.25, 0, false},
        {"turned", {rectangle(-50, -50, 300, 200, blue)}, 0, 3, false},
        {"not a rectangle", {outline({{0, 0}, {200, 0}, {200, 100}, {100, 120}, {0, 100}}, blue)}, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene kept, fresh;
        for (Scene* s : {&kept, &fresh}) {
            auto cover = artOf(c.paths);
            cover->setX(c.x);
            cover->setRotation(c.rotation);
            s->backend.stage().addChild(cover);
        }
        Kept target;
        for (int i = 0; i < 3; ++i) target.draw(kept.backend.stage());
        // The box moves in both stages while covered, so in the hiding cases the kept picture goes
        // without any painting for it.
        for (Scene* s : {&kept, &fresh}) s->box->setX(150);
        target.draw(kept.backend.stage());
        EXPECT_EQ(target.last.empty(), c.hides);
        EXPECT_EQ(differingPixels(target.picture, *fresh.backend.render(kWidth, kHeight)), 0);
        for (Scene* s : {&kept, &fresh}) {
            Stage& stage = s->backend.stage();
            // The cover was added last, so it is the last child. Once it goes, the box has to show
            // at x 150, although its move may never have been painted.
            stage.removeChild(stage.children().back().get());
        }
        target.draw(kept.backend.stage());
        EXPECT_EQ(differingPixels(target.picture, *fresh.backend.render(kWidth, kHeight)), 0);
    }
}

// A drawing blitted from its own raster lands on whole pixels: a drift of a
// fraction of a pixel (a breath) is painted once it lands on another.
TEST(FrameDamage, ADriftWithinAPixelPaintsNothing) {
    Scene kept, fresh;
    std::shared_ptr<ArtShape> drifting[2];
    for (int i = 0; i < 2; ++i) {
        drifting[i] = artOf({rectangle(0, 0, 30, 20, solid(0x22AA44))});
        drifting[i]->setPosition({150, 70});
        (i ? fresh : kept).backend.stage().addChild(drifting[i]);
    }
    Kept target;
    for (int i = 0; i < 3; ++i) target.draw(kept.backend.stage());
    // Two pixels to a stage unit.
    for (double x : {150.05, 150.1, 150.15, 150.1}) {
        // At two pixels to the unit, 150.15 lands at 300.3, which still rounds to pixel 300, so
        // nothing is painted.
        drifting[0]->setX(x);
        target.draw(kept.backend.stage());
        EXPECT_TRUE(target.last.empty()) << x;
    }
    // The step to the next pixel comes at 150.25, or 300.5 pixels: 150.2 gives 300.4 and paints
    // nothing, 150.3 gives 300.6 and moves the drawing to pixel 301. Both stages move here, so the
    // pictures can be compared.
    for (double x : {150.2, 150.3}) {
        drifting[0]->setX(x);
        drifting[1]->setX(x);
        target.draw(kept.backend.stage());
        EXPECT_EQ(target.last.empty(), x < 150.25) << x;
        EXPECT_EQ(differingPixels(target.picture, *fresh.backend.render(kWidth, kHeight)), 0) << x;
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
    // A new size makes what was remembered useless, so the whole target comes back even though the
    // stage is unchanged. Forgetting does the same at an unchanged size.
    EXPECT_TRUE(whole(damage.update(stage, 300, 150), 300, 150));
    damage.forget();
    EXPECT_TRUE(whole(damage.update(stage, 300, 150), 300, 150));
    // Two small changes far apart are two small boxes.
    s.box->setY(12);
    s.masked->setY(2);
    auto boxes = damage.update(stage, 300, 150);
    double area = 0;
    for (const auto& b : boxes) area += b.width * b.height;
    // Half the target is 22500 square pixels. At 1.5 pixels to the unit, one box around both
    // changes would be at least 270 by 105, or 28350, so merging them fails here.
    EXPECT_LT(area, 300 * 150 / 2);
}

// A drawing whose raster was pushed out is drawn again the same: its going
// changes neither what the frame damage sees of it nor what it hides.
TEST(FrameDamage, ARasterPushedOutChangesNothingShown) {
    Scene s;
    auto background = artOf({rectangle(0, 0, 200, 100, solid(0x3366AA))});
    Stage& stage = s.backend.stage();
    stage.addChild(background);
    const Matrix device = Renderer::stageToTarget(stage, kWidth, kHeight);
    const Rect area = Renderer::stageArea(stage, device);
    const auto paints = contentSignature(*background);
    // The signature is optional, and the later calls dereference it, so the test stops here if
    // there is none.
    ASSERT_TRUE(paints);
    // Declared outside the block so that the value taken while the raster existed can be compared
    // after the budget is gone.
    std::uint64_t held;
    {
        RasterBudget budget;
        budget.nextFrame(kWidth, kHeight);
        ASSERT_TRUE(background->art()->raster(budget, device));
        ASSERT_TRUE(background->art()->holdsRaster(device));
        held = shownSignature(*background, device, *paints);
        // The drawing found to hide the area is compared by address, once with its raster held and
        // once without.
        EXPECT_EQ(hidingDrawing(stage, device, area), background.get());
    }
    // The budget went, and the raster with it.
    ASSERT_FALSE(background->art()->holdsRaster(device));
    EXPECT_EQ(shownSignature(*background, device, *paints), held);
    EXPECT_EQ(hidingDrawing(stage, device, area), background.get());
}
