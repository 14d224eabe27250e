// What stands still at the back of the stage (a screen under a still veil,
// the layers behind something moving) is kept as one picture; whatever
// changes in it shows at the very next frame all the same.
#include <gtest/gtest.h>

#include <functional>

#include "DrawnShapes.hpp"
#include "engine/display/ArtShape.hpp"
#include "engine/display/TextField.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/render/Backdrop.hpp"

using namespace engine;
using enginetest::filledRect;

namespace {

// A 200 x 100 stage with a box and a text on one screen and a veil over all of it. The veil is
// added last, so it is painted on top.
struct Scene {
    headless::HeadlessBackend backend{enginetest::stageOf(200, 100)};
    std::shared_ptr<Container> screen = make<Container>();
    std::shared_ptr<Shape> box = filledRect(40, 40, 0xFF0000);
    std::shared_ptr<TextField> text = make<TextField>();
    std::shared_ptr<Shape> veil = filledRect(200, 100, 0x000000);

    Scene() {
        box->setPosition({10, 10});
        screen->addChild(box);
        text->setText("a");
        text->setPosition({100, 50});
        screen->addChild(text);
        // Half transparent, so a change below still alters the final pixels.
        veil->setAlpha(0.5);
        backend.stage().addChild(screen);
        backend.stage().addChild(veil);
    }
};

bool samePictures(const BitmapData& a, const BitmapData& b) {
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (a.pixel32(x, y) != b.pixel32(x, y)) return false;
    return true;
}

// An opaque drawing over the whole stage.
std::shared_ptr<ArtShape> cover() {
    VectorPath p;
    p.commands = {{PathCommand::Op::Move, {{0, 0}}},
                  {PathCommand::Op::Line, {{200, 0}}},
                  {PathCommand::Op::Line, {{200, 100}}},
                  {PathCommand::Op::Line, {{0, 100}}},
                  {PathCommand::Op::Close, {}}};
    p.fill.kind = Paint::Kind::Solid;
    p.fill.color = Color{0x3366AA};
    return make<ArtShape>(std::make_shared<const VectorArt>(std::vector<VectorPath>{p}));
}

}  // namespace

TEST(Backdrop, AChangeUnderAStillVeilShowsAtTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    // Each entry alters the scene below the veil in a different way and leaves the veil alone. A
    // new kind of change that affects the picture belongs in this table.
    const Case cases[] = {
        {"moved", [](Scene& s) { s.box->setX(120); }},
        {"hidden", [](Scene& s) { s.box->setVisible(false); }},
        {"drawn on", [](Scene& s) {
             s.box->graphics().beginFill(Color{0x00FF00});
             s.box->graphics().drawRect(0, 0, 40, 40);
         }},
        {"tinted", [](Scene& s) { s.box->setTint(Color{0x0000FF}); }},
        {"faded", [](Scene& s) { s.box->setAlpha(0.2); }},
        {"text changed", [](Scene& s) { s.text->setText("a longer line"); }},
        {"added", [](Scene& s) { s.screen->addChild(filledRect(30, 30, 0x00FF00)); }},
        {"background", [](Scene& s) { s.backend.stage().setBackground(Color{0x00FFFF}); }},
    };
    for (const auto& c : cases) {
        // Both scenes receive the same change, but only `kept` has rendered before it. `fresh`
        // paints for the first time afterwards, so it shows what a picture without any history
        // looks like.
        Scene kept, fresh;
        // Frames alike: the picture below the veil is kept from the second.
        for (int i = 0; i < 3; ++i) kept.backend.render();
        c.change(kept);
        c.change(fresh);
        auto shown = kept.backend.render();
        auto expected = fresh.backend.render();
        // Stops at the first differing pixel, so a case reports one failure instead of up to
        // 20000.
        bool same = true;
        for (int y = 0; y < 100 && same; ++y)
            for (int x = 0; x < 200 && same; ++x) same = shown->pixel32(x, y) == expected->pixel32(x, y);
        EXPECT_TRUE(same) << c.what;
    }
}

bool samePixels(const BitmapData& a, const BitmapData& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel32(x, y) != b.pixel32(x, y)) return false;
    return true;
}

TEST(Backdrop, LayersBehindSomethingMovingShowAsPaintedAgainEveryFrame) {
    // The box and the text stand still behind a moving disc, which comes to
    // rest (the picture then takes it in), then the box moves (it goes).
    struct Moving : Scene {
        std::shared_ptr<Shape> disc = enginetest::filledCircle(0, 0, 12, 0x00FF00);
        std::shared_ptr<Container> faded = make<Container>();
        Moving() {
            // A group of two behind the disc and one in front: painted as one each.
            faded->addChild(filledRect(30, 20, 0x0000FF));
            faded->addChild(enginetest::filledCircle(30, 20, 8, 0xFFFF00));
            faded->setAlpha(0.5);
            faded->setPosition({150, 10});
            screen->addChildAt(faded, 1);
            screen->addChild(disc);
            auto front = make<Container>();
            front->addChild(filledRect(20, 20, 0xFF00FF));
            front->addChild(filledRect(10, 10, 0x00FFFF));
            front->setAlpha(0.7);
            front->setPosition({40, 50});
            screen->addChild(front);
        }
        void frame(int i) {
            if (i < 20) disc->setPosition({20.0 + 3 * i, 60});
            if (i == 60) box->setX(70);
        }
    };
    Moving kept;
    for (int i = 0; i < 70; ++i) {
        kept.frame(i);
        Moving fresh;
        for (int j = 0; j <= i; ++j) fresh.frame(j);
        ASSERT_TRUE(samePixels(*kept.backend.render(), *fresh.backend.render())) << "frame " << i;
    }
}

TEST(Backdrop, AKeptPictureLooksLikeTheScreenPaintedAgain) {
    Scene s;
    // The first frame has nothing earlier to reuse, so it serves as the reference for the third.
    auto first = s.backend.render();
    s.backend.render();
    auto kept = s.backend.render();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(kept->pixel32(x, y), first->pixel32(x, y)) << x << "," << y;
}

// A screen raised in the top over the kept picture hides it; the picture is
// kept whole all the same, and shows as it should once the screen goes.
TEST(Backdrop, AScreenRaisedOverItHidesItUntilItGoes) {
    Scene kept, fresh;
    auto raised = make<Container>();
    raised->addChild(cover());
    kept.backend.stage().addChild(raised);
    for (int i = 0; i < 3; ++i) kept.backend.render();
    raised->removeChild(raised->children().front().get());
    EXPECT_TRUE(samePictures(*kept.backend.render(), *fresh.backend.render()));
}

// The layers the picture holds are not painted from their rasters while it
// stands, but it is painted again from them as soon as one of its layers
// changes: drawing ahead does not push them out meanwhile.
TEST(Backdrop, TheRastersOfWhatThePictureHoldsStay) {
    Scene s;
    Stage& stage = s.backend.stage();
    auto background = cover();
    stage.addChildAt(background, 0);
    auto disc = enginetest::filledCircle(0, 0, 12, 0x00FF00);
    stage.addChild(disc);
    // Hidden drawings the size of the stage, drawn ahead into the room the
    // frames leave.
    for (int i = 0; i < 12; ++i) {
        auto hidden = cover();
        hidden->setScale(1 + 0.01 * i);
        hidden->setVisible(false);
        stage.addChild(hidden);
    }
    const Matrix device = Renderer::stageToTarget(stage, 200, 100);
    for (int i = 0; i < 80; ++i) {
        disc->setPosition({20.0 + i, 60});
        s.backend.render();
        s.backend.renderer().prepareAhead(stage, 200, 100, 1000);
    }
    EXPECT_TRUE(background->art()->holdsRaster(device));
}

// Items in front that stood still are taken into the picture only by a frame
// that paints: a still screen that paints nothing would otherwise pay for
// all of the picture painted again, for no pixel it shows.
TEST(Backdrop, OnlyAFrameThatPaintsTakesInTheItemsInFront) {
    Scene s;
    Backdrop backdrop;
    const Stage& stage = s.backend.stage();
    const Rect area = Rect::of(0, 0, 200, 100);
    auto frame = [&](bool painting) {
        if (backdrop.follow(stage, Matrix{}, 200, 100, nullptr, painting))
            backdrop.update(stage, area, [](cairo_t*, size_t, size_t) {});
        return backdrop.held;
    };
    // The veil changes at first: the picture holds only what lies under it.
    for (int i = 0; i < 5; ++i) {
        s.veil->setAlpha(0.3 + 0.1 * i);
        frame(true);
    }
    const size_t under = backdrop.held;
    ASSERT_GT(under, 0u);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(frame(false), under) << "frame " << i;
    EXPECT_GT(frame(true), under);
}
