// A canvas keeps what is painted as pixels only: it shows, masks and takes
// touches where paint lies, and stays the same size however much is painted.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DrawnShapes.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/raster/BitmapData.hpp"

using namespace engine;
using enginetest::filledRect;

namespace {

// White is what the stage shows where nothing is painted.
constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Compares the three colour bytes one by one and ignores the top byte. A difference of 2 passes,
// to allow for rounding in blending: 0xFD0000 is near 0xFF0000, 0xFC0000 is not.
bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2) return false;
    return true;
}

// The backend must stay declared before the reference, as members are set up in that order and the
// stage is taken from it.
struct Scene {
    headless::HeadlessBackend backend{enginetest::stageOf(200, 100)};
    Stage& stage = backend.stage();
};

}  // namespace

TEST(Canvas, ShowsWhatIsPaintedAtItsPlace) {
    Scene s;
    auto canvas = make<Canvas>(Rect::of(0, 0, 200, 100));
    // Moved by 10, the circle's centre shows at 60 - 10 = 50 on the stage and the square spans 130
    // to 160. The point at 100 lies between them, and (50, 80) lies 10 below the circle.
    canvas->setPosition({10, 0});
    canvas->beginFill(Color{kBlue});
    canvas->drawCircle(40, 50, 20);
    canvas->drawRect(120, 10, 30, 30);
    s.stage.addChild(canvas);
    auto picture = s.backend.render();
    EXPECT_PRED2(near, picture->pixel(50, 50), kBlue);
    EXPECT_PRED2(near, picture->pixel(145, 25), kBlue);
    EXPECT_PRED2(near, picture->pixel(100, 50), kWhite);
    EXPECT_PRED2(near, picture->pixel(50, 80), kWhite);
}

// The disc would span 70 to 110, but the area ends at 100, and the box ends there too. The point
// (72, 32) is 18 off the centre both ways, about 25.5 away and so outside the radius of 20. The
// point (105, 50) is within the radius but past the area.
TEST(Canvas, ItsBoxAndTouchesFollowThePaintInsideTheArea) {
    Canvas canvas(Rect::of(0, 0, 100, 100));
    EXPECT_TRUE(canvas.contentBounds().empty);
    canvas.beginFill(Color{kRed});
    canvas.drawCircle(90, 50, 20);  // runs off the area's right edge
    Rect box = canvas.contentBounds();
    EXPECT_DOUBLE_EQ(box.x, 70);
    EXPECT_DOUBLE_EQ(box.right(), 100);
    EXPECT_DOUBLE_EQ(box.y, 30);
    EXPECT_TRUE(canvas.hitContent({90, 50}));
    EXPECT_FALSE(canvas.hitContent({72, 32}));  // inside the box, outside the disc
    EXPECT_FALSE(canvas.hitContent({105, 50}));
    // Clearing takes away the touches together with the box, not just the picture.
    canvas.clear();
    EXPECT_TRUE(canvas.contentBounds().empty);
    EXPECT_FALSE(canvas.hitContent({90, 50}));
}

TEST(Canvas, MasksAnObjectWherePaintLies) {
    Scene s;
    auto content = filledRect(200, 100, kRed);
    s.stage.addChild(content);
    auto mask = make<Canvas>(Rect::of(0, 0, 200, 100));
    s.stage.addChild(mask);
    // The mask is on the stage as well, yet its own blue is not seen: below, the masked spot shows
    // the content's red.
    content->setMask(mask);
    EXPECT_PRED2(near, s.backend.render()->pixel(50, 50), kWhite);  // nothing painted: nothing seen
    // The disc spans 35 to 65, so 120 stays hidden until a second disc is painted there.
    mask->beginFill(Color{kBlue});
    mask->drawCircle(50, 50, 15);
    auto picture = s.backend.render();
    EXPECT_PRED2(near, picture->pixel(50, 50), kRed);
    EXPECT_PRED2(near, picture->pixel(120, 50), kWhite);

    // What the mask shows is kept between frames, and follows new paint and moves.
    mask->drawCircle(120, 50, 15);
    picture = s.backend.render();
    EXPECT_PRED2(near, picture->pixel(120, 50), kRed);
    EXPECT_PRED2(near, picture->pixel(50, 50), kRed);
    // The discs move to 80 and 150. The first now begins at 65, so 50 is hidden again, while the
    // content itself has not moved.
    mask->setX(30);
    picture = s.backend.render();
    EXPECT_PRED2(near, picture->pixel(50, 50), kWhite);
    EXPECT_PRED2(near, picture->pixel(80, 50), kRed);
    EXPECT_PRED2(near, picture->pixel(150, 50), kRed);
    // An emptied mask hides everything again, even after frames in which it had paint.
    mask->clear();
    EXPECT_PRED2(near, s.backend.render()->pixel(150, 50), kWhite);
}

TEST(Canvas, KeepsTheSamePixelsHoweverMuchIsPainted) {
    // The last argument is the number of pixels to a unit: 300 by 200 units make 600 by 400
    // pixels.
    Canvas canvas(Rect::of(-50, -50, 300, 200), 2);
    EXPECT_EQ(canvas.pixelWidth(), 600);
    EXPECT_EQ(canvas.pixelHeight(), 400);
    canvas.beginFill(Color{kRed});
    // Eighty rows of 250 circles, with centres from -50 to 199 across and -50 to 108 down. One
    // centre falls on (0, 0), and the leftmost circles reach to -80, so the box beginning at -50
    // shows the area's cut.
    for (int i = 0; i < 20000; ++i) canvas.drawCircle(i % 250 - 50, (i / 250) * 2 - 50, 30);
    EXPECT_EQ(canvas.pixelWidth(), 600);
    EXPECT_TRUE(canvas.hitContent({0, 0}));
    EXPECT_DOUBLE_EQ(canvas.contentBounds().x, -50);
}
