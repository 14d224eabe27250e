// A container kept as a picture looks, at every frame, as it would painted
// layer by layer: when its drawing grows, when it is cleared, and when
// anything else in it changes. It is one layer: a blended drawing in it
// blends with the container's own pixels.
#include <gtest/gtest.h>

#include <functional>

#include "DrawnShapes.hpp"
#include "engine/raster/BitmapData.hpp"

using namespace engine;
using enginetest::filledRect;

namespace {

// A board like the colouring page's: paper, lines over it, and paint
// multiplied over both.
struct Board {
    headless::HeadlessBackend backend{enginetest::stageOf(200, 100)};
    std::shared_ptr<Container> board = make<Container>();
    std::shared_ptr<Shape> paper = filledRect(180, 80, 0xFFFFFF);
    std::shared_ptr<Shape> lines = filledRect(4, 80, 0x202020);
    std::shared_ptr<Shape> paint = make<Shape>();

    explicit Board(bool kept) {
        paper->setPosition({10, 10});
        lines->setPosition({100, 10});
        paint->setBlend(DisplayObject::Blend::Multiply);
        paint->graphics().lineStyle(9, Color{0x1E88E5});
        paint->graphics().moveTo(20, 50);
        board->addChild(paper);
        board->addChild(lines);
        board->addChild(paint);
        board->setKeptAsPicture(kept);
        backend.stage().setBackground(Color{0xF0E0C0});
        backend.stage().addChild(board);
    }
};

::testing::AssertionResult samePictures(const BitmapData& a, const BitmapData& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel32(x, y) != b.pixel32(x, y))
                return ::testing::AssertionFailure() << "differs at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(KeptPicture, LooksLikeTheBoardPaintedAgainAfterEveryChange) {
    struct Case {
        const char* what;
        std::function<void(Board&)> change;
    };
    const Case cases[] = {
        {"paint grows", [](Board& b) { b.paint->graphics().lineTo(180, 50); }},
        {"paint grows across the lines and back",
         [](Board& b) {
             b.paint->graphics().lineTo(150, 30);
             b.paint->graphics().lineTo(60, 80);
         }},
        {"paint cleared", [](Board& b) { b.paint->graphics().clear(); }},
        {"lines moved", [](Board& b) { b.lines->setX(40); }},
        {"paper painted", [](Board& b) {
             b.paper->graphics().beginFill(Color{0xFFF0A0});
             b.paper->graphics().drawRect(0, 0, 90, 80);
         }},
        {"board moved", [](Board& b) { b.board->setX(5); }},
        {"added", [](Board& b) { b.board->addChild(filledRect(20, 20, 0xFF0000)); }},
    };
    for (const auto& c : cases) {
        Board kept(true), fresh(false);
        kept.paint->graphics().lineTo(60, 20);
        fresh.paint->graphics().lineTo(60, 20);
        for (int i = 0; i < 2; ++i) kept.backend.render();
        c.change(kept);
        c.change(fresh);
        EXPECT_TRUE(samePictures(*kept.backend.render(), *fresh.backend.render())) << c.what;
    }
}

TEST(KeptPicture, AGrowingDrawingStaysRightOverManyFrames) {
    Board kept(true), fresh(false);
    for (int i = 0; i < 300; ++i) {
        const double x = 20 + (i * 7) % 160, y = 20 + (i * 13) % 60;
        kept.paint->graphics().lineTo(x, y);
        fresh.paint->graphics().lineTo(x, y);
        if (i % 3 == 0) kept.backend.render();
    }
    EXPECT_TRUE(samePictures(*kept.backend.render(), *fresh.backend.render()));
}

TEST(KeptPicture, PaintBlendsWithTheBoardItselfNotWithWhatLiesBehindIt) {
    // Drawn as one layer, the board's paint multiplies what the board draws
    // under it; where the board draws nothing, the paint shows its own colour.
    Board b(true);
    b.paper->setVisible(false);
    b.paint->graphics().lineTo(180, 50);
    auto shown = b.backend.render();
    EXPECT_EQ(shown->pixel32(50, 50) & 0xFFFFFF, 0x1E88E5u);
}
