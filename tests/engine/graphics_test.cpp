#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "DrawnShapes.hpp"
#include "engine/raster/BitmapData.hpp"

using namespace engine;

namespace {

// One drawing and what must hold for it. An outside point may still lie within bounds, which tells
// the shape from its box.
struct Case {
    const char* what;
    std::function<void(Graphics&)> draw;
    Rect bounds;  // empty: nothing drawn
    std::vector<Point> inside, outside;
};

}  // namespace

TEST(Graphics, WhatIsDrawnHasItsBoxAndItsShape) {
    const Case cases[] = {
        {"a line of width 10",
         [](Graphics& g) {
             // Half the width reaches out on each side and past both ends: the line from 0 to 100
             // spans -5 to 105, so 103,0 is a hit and 106,0 is not.
             g.lineStyle(10, Color{0xFF0000});
             g.moveTo(0, 0);
             g.lineTo(100, 0);
         },
         Rect::of(-5, -5, 110, 10), {{50, 4}, {103, 0}, {0, -4}}, {{50, 6}, {106, 0}}},
        {"a filled circle",
         [](Graphics& g) {
             g.beginFill(Color{0x0000FF});
             // 66,66 lies in the box from 30 to 70 but about 22.6 from the centre, beyond the
             // radius of 20.
             g.drawCircle(50, 50, 20);
             g.endFill();
         },
         Rect::of(30, 30, 40, 40), {{50, 50}, {69, 50}}, {{66, 66}, {50, 71}}},
        {"a rectangle of negative size",
         [](Graphics& g) {
             g.beginFill(Color{0x00FF00});
             // Negative sizes reach back from the corner: 10 - 5 gives a box from 5 to 10 on both
             // axes.
             g.drawRect(10, 10, -5, -5);
         },
         Rect::of(5, 5, 5, 5), {{7, 7}}, {{11, 7}}},
        {"a filled triangle",
         [](Graphics& g) {
             g.beginFill(Color{0x00FF00});
             g.moveTo(0, 0);
             g.lineTo(100, 0);
             // The side back to 0,0 is not drawn; the fill closes it. 80,80 is in the box but past
             // the slanted side, where x + y is 100.
             g.lineTo(0, 100);
             g.endFill();
         },
         Rect::of(0, 0, 100, 100), {{20, 20}}, {{80, 80}}},
        {"lines turned off by a width of 0",
         [](Graphics& g) {
             g.lineStyle(0, Color{0xFF0000});
             g.moveTo(0, 0);
             g.lineTo(100, 0);
             g.drawCircle(0, 0, 10);
         },
         Rect{}, {}, {{50, 0}}},
        {"cleared",
         [](Graphics& g) {
             g.lineStyle(4, Color{0xFF0000});
             g.beginFill(Color{0x00FF00});
             g.drawRect(0, 0, 10, 10);
             g.clear();
             g.moveTo(0, 0);
             g.lineTo(100, 0);  // the line style went with the clear
         },
         Rect{}, {}, {{5, 5}, {50, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Graphics g;
        c.draw(g);
        EXPECT_EQ(g.bounds().empty, c.bounds.empty);
        if (!c.bounds.empty) {
            EXPECT_NEAR(g.bounds().x, c.bounds.x, 1e-9);
            EXPECT_NEAR(g.bounds().y, c.bounds.y, 1e-9);
            EXPECT_NEAR(g.bounds().width, c.bounds.width, 1e-9);
            EXPECT_NEAR(g.bounds().height, c.bounds.height, 1e-9);
        }
        for (Point p : c.inside) EXPECT_TRUE(g.contains(p)) << p.x << "," << p.y;
        for (Point p : c.outside) EXPECT_FALSE(g.contains(p)) << p.x << "," << p.y;
    }
}

TEST(Graphics, EveryRenderShowsTheDrawingAsItIsNow) {
    headless::HeadlessBackend backend{enginetest::stageOf(200, 100)};
    auto shape = make<Shape>();
    backend.stage().addChild(shape);
    Graphics& g = shape->graphics();
    g.beginFill(Color{0xFF0000});
    g.drawCircle(30, 50, 10);
    EXPECT_EQ(backend.render()->pixel(30, 50), 0xFF0000u);
    // Growing: what was drawn stays, what is added shows, in its own colour.
    g.beginFill(Color{0x0000FF});
    g.drawRect(100, 40, 20, 20);
    auto grown = backend.render();
    EXPECT_EQ(grown->pixel(30, 50), 0xFF0000u);
    EXPECT_EQ(grown->pixel(110, 50), 0x0000FFu);
    // Moved and scaled, the whole drawing follows.
    shape->setX(50);
    // A point of the drawing now shows at 50 + x / 2, y / 2: the circle's centre 30,50 lands on
    // 65,25 and the rectangle's 110,50 on 105,25, while the old spot 30,50 turns to background.
    shape->setScale(0.5);
    auto moved = backend.render();
    EXPECT_EQ(moved->pixel(65, 25), 0xFF0000u);
    EXPECT_EQ(moved->pixel(105, 25), 0x0000FFu);
    EXPECT_EQ(moved->pixel(30, 50), 0xFFFFFFu);
    // Cleared and drawn again, only the new drawing shows.
    g.clear();
    // clear() leaves the shape's position and scale alone, so the line at y 100 shows at y 50,
    // from x 50 to 150.
    g.lineStyle(6, Color{0x00FF00});
    g.moveTo(0, 100);
    g.lineTo(200, 100);
    auto redrawn = backend.render();
    EXPECT_EQ(redrawn->pixel(65, 25), 0xFFFFFFu);
    EXPECT_EQ(redrawn->pixel(105, 25), 0xFFFFFFu);
    EXPECT_EQ(redrawn->pixel(100, 50), 0x00FF00u);
}

// A child drawing for as long as she likes: the strokes drawn are kept as
// pixels, not as a list that grows with every stroke, and the board shows
// and answers as if every stroke were still there, old and new, rendered
// between strokes or only at the end, at the stage's scale or larger.
TEST(Graphics, ALongDrawingKeepsItsOldStrokesAsPixelsNotAsAList) {
    for (bool renderAsItGrows : {true, false}) {
        SCOPED_TRACE(renderAsItGrows ? "rendered as it grows" : "rendered at the end");
        headless::HeadlessBackend backend{enginetest::stageOf(400, 200)};
        auto shape = make<Shape>();
        backend.stage().addChild(shape);
        Graphics& g = shape->graphics();
        g.lineStyle(10, Color{0xFF3300});
        g.moveTo(20, 20);
        g.lineTo(40, 20);  // the first stroke, red
        g.lineStyle(10, Color{0x1E88E5});
        size_t most = 0;
        for (int i = 0; i < 20000; ++i) {
            g.moveTo(100 + i % 200, 100);
            g.lineTo(100 + i % 200, 150);
            // The peak is taken after each stroke, since a count read at the end would miss a list
            // that had grown and shrunk again.
            most = std::max(most, g.size());
            if (renderAsItGrows && i % 997 == 0) backend.render();
        }
        g.lineStyle(10, Color{0x43A047});
        g.moveTo(350, 20);
        g.lineTo(380, 20);  // the last stroke, green
        EXPECT_LE(most, Graphics::keptPrimitives);
        EXPECT_TRUE(g.hasKeptPicture());
        auto picture = backend.render();
        EXPECT_EQ(picture->pixel(30, 20), 0xFF3300u);
        EXPECT_EQ(picture->pixel(200, 125), 0x1E88E5u);
        EXPECT_EQ(picture->pixel(365, 20), 0x43A047u);
        EXPECT_EQ(picture->pixel(30, 180), 0xFFFFFFu);
        EXPECT_TRUE(g.contains({30, 20}));
        EXPECT_TRUE(g.contains({365, 20}));
        EXPECT_FALSE(g.contains({30, 180}));
        // At twice the stage's size the points double: 30,20 is read at 60,40 and 365,20 at
        // 730,40.
        auto twice = backend.render(800, 400);
        EXPECT_EQ(twice->pixel(60, 40), 0xFF3300u);
        EXPECT_EQ(twice->pixel(730, 40), 0x43A047u);
        g.clear();
        // clear() must drop the kept pixels too, or the old red stroke would show again in the
        // next render.
        EXPECT_FALSE(g.hasKeptPicture());
        EXPECT_EQ(backend.render()->pixel(30, 20), 0xFFFFFFu);
    }
}

// A trail drawn stroke by stroke keeps one raster that grows with it, by half
// again when outgrown: never more than some twice the pixels the trail covers,
// and drawn anew only a few times however many strokes reach past its edge.
TEST(Graphics, AGrowingTrailKeepsARasterAboutItsOwnSize) {
    Graphics g;
    g.lineStyle(4, Color{0x1E88E5});
    g.moveTo(10, 10);
    int x = 0, y = 0, redrawn = 0;
    double lastArea = 0;
    for (int i = 1; i <= 400; ++i) {
        g.lineTo(10 + 2 * i, 10 + i);
        cairo_surface_t* raster = g.raster(Matrix{}, x, y);
        ASSERT_NE(raster, nullptr);
        const int w = cairo_image_surface_get_width(raster), h = cairo_image_surface_get_height(raster);
        const Rect box = g.bounds();
        EXPECT_LE(x, box.x);
        EXPECT_LE(y, box.y);
        EXPECT_GE(x + w, box.right());
        EXPECT_GE(y + h, box.bottom());
        const double area = double(w) * h;
        EXPECT_LE(area, 2.5 * (box.width + 4) * (box.height + 4)) << "stroke " << i;
        redrawn += area != lastArea;
        lastArea = area;
    }
    EXPECT_LE(redrawn, 30);
}
