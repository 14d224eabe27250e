#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "DrawnShapes.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/render/Renderer.hpp"

using namespace engine;
using enginetest::filledRect;

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0x000000;

// Channels within one step of each other, for blends that may round either way.
bool near(std::uint32_t a, std::uint32_t b) {
    // Only the three colour bytes are compared; the top byte is ignored, so alpha has to be
    // checked through pixel32. Half of 255 is 127.5, and a blend giving 0x7F or 0x80 passes
    // against 0x80.
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 1) return false;
    return true;
}

struct Probe {
    int x, y;
    std::uint32_t rgb;
};

void expectPixels(const BitmapData& picture, const std::vector<Probe>& probes) {
    for (const auto& p : probes)
        EXPECT_PRED2(near, picture.pixel(p.x, p.y), p.rgb) << "at " << p.x << "," << p.y;
}

void expectRect(const Rect& r, const Rect& want) {
    // ASSERT leaves only this helper, not the calling test. It comes first because the numbers of
    // an empty rectangle would mean nothing.
    ASSERT_FALSE(r.empty);
    EXPECT_NEAR(r.x, want.x, 1e-9);
    EXPECT_NEAR(r.y, want.y, 1e-9);
    EXPECT_NEAR(r.width, want.width, 1e-9);
    EXPECT_NEAR(r.height, want.height, 1e-9);
}

struct Scene {
    // Must be declared before `stage`: members are initialised in order, and the reference is
    // taken from this backend.
    headless::HeadlessBackend backend{enginetest::stageOf(200, 100)};
    Stage& stage = backend.stage();
};

}  // namespace

TEST(Render, TintsAndTransparencyOnThePixels) {
    struct Case {
        const char* what;
        std::function<void(Container& box)> change;
        // Colours expected where the red square, probed at (20, 20), and the green one, at (70,
        // 20), are drawn.
        std::uint32_t onRed, onGreen;
    };
    const Case cases[] = {
        {"as drawn", [](Container&) {}, kRed, kGreen},
        {"tinted", [](Container& b) { b.setTint(Color{kBlue}); }, kBlue, kBlue},
        {"tint taken off again", [](Container& b) {
             b.setTint(Color{kBlue});
             // An empty optional removes the tint, and both squares must return to their own
             // colours rather than keep the blue.
             b.setTint(std::nullopt);
         },
         kRed, kGreen},
        {"half transparent", [](Container& b) { b.setAlpha(0.5); }, 0xFF8080, 0x80FF80},
        {"tinted and half transparent", [](Container& b) {
             b.setTint(Color{kBlue});
             b.setAlpha(0.5);
         },
         0x8080FF, 0x8080FF},
        {"hidden", [](Container& b) { b.setVisible(false); }, kWhite, kWhite},
        {"fully transparent", [](Container& b) { b.setAlpha(0); }, kWhite, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        // A box holding a red and a green square: a tint colours both.
        auto box = make<Container>();
        auto red = filledRect(40, 40, kRed);
        auto green = filledRect(40, 40, kGreen);
        // Green covers x 50 to 90, so each of the first two probes falls well inside one square,
        // away from smoothed edges.
        green->setX(50);
        box->addChild(red);
        box->addChild(green);
        s.stage.addChild(box);
        // The change is made to the box, never to the squares, so both must be affected through
        // their parent. Blue at half opacity over white gives 127.5, 127.5, 255, which is
        // 0x8080FF.
        c.change(*box);
        auto picture = s.backend.render();
        expectPixels(*picture, {{20, 20, c.onRed}, {70, 20, c.onGreen}, {150, 50, kWhite}});
    }
}

TEST(Render, AMaskShowsItsObjectOnlyWhereTheMaskDraws) {
    Scene s;
    auto content = filledRect(100, 100, kRed);
    s.stage.addChild(content);
    // The mask is elsewhere in the list, inside a moved and scaled parent.
    auto holder = make<Container>();
    holder->setPosition({10, 10});
    holder->setScale(0.5);
    auto mask = filledRect(40, 40, kGreen);  // stage (10, 10) to (30, 30)
    holder->addChild(mask);
    s.stage.addChild(holder);
    content->setMask(mask);
    // The first probe is red, not green: the mask limits the content but its own colour is not
    // painted. The second is inside the content but outside the mask, the third outside both.
    expectPixels(*s.backend.render(), {{20, 20, kRed}, {60, 60, kWhite}, {150, 20, kWhite}});

    // It may move and grow every frame; the content follows it.
    holder->setX(50);
    mask->graphics().beginFill(Color{kGreen});
    mask->graphics().drawRect(200, 0, 40, 40);  // stage (150, 10) to (170, 30): beyond the content
    mask->graphics().endFill();
    // With the holder at x 50 the first rectangle covers stage x 50 to 70. The probe at 160 is
    // inside the second one, yet stays white because the content ends at 100: a mask cannot add to
    // what it masks.
    expectPixels(*s.backend.render(), {{20, 20, kWhite}, {60, 20, kRed}, {160, 20, kWhite}});

    // Taken off, the content shows whole and the old mask draws again.
    content->setMask(nullptr);
    // The holder comes after the content in the stage's list, so the green is painted over the red
    // at (60, 20).
    expectPixels(*s.backend.render(), {{20, 80, kRed}, {60, 20, kGreen}, {160, 20, kGreen}});
}

TEST(Render, ATintedObjectUnderAMaskIsTintedOnlyInsideIt) {
    Scene s;
    auto content = filledRect(100, 100, kRed);
    content->setTint(Color{kBlue});
    auto mask = filledRect(50, 100, kGreen);
    s.stage.addChild(content);
    s.stage.addChild(mask);
    content->setMask(mask);
    // Red at the first probe would mean the tint was lost, green that the mask was painted. Blue
    // at the second would mean the tint spilled past the mask.
    expectPixels(*s.backend.render(), {{25, 50, kBlue}, {75, 50, kWhite}});
}

TEST(Render, ATintKeepsTheAlphaOfWhatIsDrawn) {
    Scene s;
    auto faint = make<Shape>();
    faint->graphics().beginFill(Color{kRed}, 0.5);
    faint->graphics().drawRect(0, 0, 50, 50);
    faint->graphics().endFill();
    faint->setTint(Color{kBlue});
    s.stage.addChild(faint);
    // The fill's own half opacity must survive: blue over white gives 0x8080FF, while a tint that
    // made the fill opaque would give 0x0000FF.
    expectPixels(*s.backend.render(), {{25, 25, 0x8080FF}, {75, 25, kWhite}});
}

TEST(Render, AMaskMayBeAChildOfWhatItMasks) {
    Scene s;
    auto content = make<Container>();
    content->setPosition({20, 0});
    content->addChild(filledRect(100, 100, kRed));
    auto mask = filledRect(30, 30, kGreen);
    mask->setPosition({90, 10});  // stage (110, 10) to (140, 40), past the content's right edge at 120
    content->addChild(mask);
    content->setMask(mask);
    s.stage.addChild(content);
    // The content covers x 20 to 120 and the mask 110 to 140, so only 110 to 120 shows, down to y
    // 40. The other probes lie left of the mask, right of the content and below the mask.
    expectPixels(*s.backend.render(), {{115, 25, kRed}, {100, 25, kWhite}, {130, 25, kWhite}, {115, 60, kWhite}});
    // A mask is not part of the box of what it masks.
    EXPECT_NEAR(content->bounds(nullptr).width, 100, 1e-9);
}

TEST(Render, TheStageIsStretchedOrLetterboxedOntoTheTarget) {
    struct Case {
        Stage::ScaleMode mode;
        int width, height;
        std::vector<Probe> probes;
    };
    // A red square at stage (50, 0) to (60, 10) on a white stage of 200 x 100.
    const Case cases[] = {
        {Stage::ScaleMode::ExactFit, 400, 100, {{105, 5, kRed}, {125, 5, kWhite}, {5, 50, kWhite}}},
        {Stage::ScaleMode::ExactFit, 200, 300, {{55, 15, kRed}, {55, 45, kWhite}}},
        {Stage::ScaleMode::ShowAll, 400, 100, {{155, 5, kRed}, {105, 5, kWhite}, {50, 50, kBlack}, {350, 50, kBlack}}},
    };
    // Exact fit at 400 x 100 doubles x alone, so the square covers 100 to 120; at 200 x 300 it
    // triples y, down to 30. ShowAll takes the smaller factor, 1 rather than 2, and centres the
    // stage between black bars 100 wide, which puts the square at 150 to 160.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Scene s;
        s.stage.setScaleMode(c.mode);
        auto square = filledRect(10, 10, kRed);
        square->setX(50);
        s.stage.addChild(square);
        expectPixels(*s.backend.render(c.width, c.height), c.probes);
    }
}

TEST(Render, DrawingIntoABitmapMapsTheObjectByTheMatrix) {
    Scene s;
    auto square = filledRect(10, 10, kRed);
    square->setPosition({500, 500});  // its own position does not count when it is drawn itself
    BitmapData picture(40, 40, 0xFFFFFFFF);
    Renderer::draw(picture, *square, Matrix::compose(20, 20, 2, 2, 0));
    expectPixels(picture, {{25, 25, kRed}, {38, 38, kRed}, {15, 15, kWhite}});
}

TEST(Render, TransparencyAppliesToAGroupAsAWhole) {
    Scene s;
    // Two overlapping red squares at half opacity: where they overlap is no darker.
    auto box = make<Container>();
    auto left = filledRect(60, 60, kRed);
    auto right = filledRect(60, 60, kRed);
    right->setX(30);
    box->addChild(left);
    box->addChild(right);
    box->setAlpha(0.5);
    s.stage.addChild(box);
    // The squares overlap from x 30 to 60. Fading each one separately would leave about 0xFF4040
    // at x 45, so that probe shows whether the group was flattened before the alpha was applied.
    expectPixels(*s.backend.render(), {{10, 30, 0xFF8080}, {45, 30, 0xFF8080}, {80, 30, 0xFF8080}});
}

TEST(Render, MultipliedPaintLeavesDarkLinesDarkAndCoversItsOwnStrokes) {
    Scene s;
    // White paper with a black line across it, and paint over both: a red stroke, then a blue one over part of it.
    s.stage.addChild(filledRect(200, 100, kWhite));
    auto line = filledRect(20, 100, kBlack);
    line->setX(40);
    s.stage.addChild(line);
    auto paint = make<Container>();
    paint->addChild(filledRect(100, 60, kRed));
    auto blue = filledRect(40, 60, kBlue);
    blue->setX(70);
    paint->addChild(blue);
    // Set on the container, not the strokes, so blue first covers red inside the group and the
    // result is then multiplied with the page. Multiplying each stroke by itself would turn (90,
    // 30) black, as red times blue is zero in every channel.
    paint->setBlend(DisplayObject::Blend::Multiply);
    s.stage.addChild(paint);
    expectPixels(*s.backend.render(), {{20, 30, kRed}, {50, 30, kBlack}, {90, 30, kBlue}, {150, 30, kWhite},
                                       {20, 80, kWhite}});
}

// Shown scaled, a picture is kept at its size on screen: what is drawn into
// it afterwards shows all the same.
TEST(Render, ABitmapShowsItsPictureAtItsPlaceAndScaleAsItIsNow) {
    Scene s;
    auto data = std::make_shared<BitmapData>(10, 10, 0xFF0000FF);
    auto bitmap = make<Bitmap>(data);
    bitmap->setPosition({50, 20});
    bitmap->setScale(2);
    s.stage.addChild(bitmap);
    expectPixels(*s.backend.render(), {{52, 22, kBlue}, {68, 38, kBlue}, {72, 42, kWhite}, {45, 25, kWhite}});
    expectRect(bitmap->bounds(nullptr), Rect::of(50, 20, 20, 20));
    data->fill(0xFF00FF00);
    expectPixels(*s.backend.render(), {{60, 30, kGreen}});
    Renderer::draw(*data, *filledRect(10, 10, kRed), Matrix{});
    expectPixels(*s.backend.render(), {{60, 30, kRed}});
}

TEST(Render, TheStageDrawnIntoABitmapCanBeReadBackAndSaved) {
    Scene s;
    auto square = filledRect(10, 10, kRed);
    square->setPosition({30, 40});
    s.stage.addChild(square);
    BitmapData snapshot(200, 100);
    Renderer::draw(snapshot, s.stage, Matrix{});
    EXPECT_EQ(snapshot.pixel(35, 45), kRed);
    EXPECT_EQ(snapshot.pixel32(35, 45), 0xFFFF0000u);
    EXPECT_EQ(snapshot.pixel32(100, 50), 0u);  // nothing drawn there
    EXPECT_EQ(snapshot.pixel(-1, 0), 0u);
    EXPECT_EQ(snapshot.pixel(200, 0), 0u);
    auto copy = BitmapData::decodePng(snapshot.encodePng());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), 200);
    EXPECT_EQ(copy->height(), 100);
    EXPECT_EQ(copy->pixel32(35, 45), 0xFFFF0000u);
    EXPECT_EQ(copy->pixel32(100, 50), 0u);
    EXPECT_EQ(BitmapData::decodePng({'n', 'o', 't', ' ', 'p', 'n', 'g'}), nullptr);
}
