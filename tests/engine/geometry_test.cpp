/*
 * Checks the coordinate work of display objects: bounding boxes in various spaces, overlap of
 * boxes, point hits, point conversion and the range of rotation. Most tests are tables that place
 * a drawn shape under known transforms, its own or its parent's, and compare the result with
 * values worked out by hand. Y grows downwards, so a positive rotation turns clockwise, and boxes
 * keep their sides parallel to the axes of the space they are asked for in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrawnShapes.hpp"

using namespace engine;
using enginetest::filledCircle;
using enginetest::filledRect;

namespace {

struct Scene {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    Stage& stage = backend.stage();
};

// The defaults are the identity, so a case lists only the leading fields it needs: {} changes
// nothing and {10, 20} only moves. Rotation is in degrees.
struct Transform {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    void applyTo(DisplayObject& o) const {
        o.setPosition({x, y});
        o.setScaleX(scaleX);
        o.setScaleY(scaleY);
        o.setRotation(rotation);
    }
};

void expectRect(const Rect& r, const Rect& want) {
    // The size of an empty box means nothing, so the helper stops here. ASSERT_FALSE returns from
    // this function only; the calling test carries on.
    ASSERT_FALSE(r.empty);
    EXPECT_NEAR(r.x, want.x, 1e-6);
    EXPECT_NEAR(r.y, want.y, 1e-6);
    EXPECT_NEAR(r.width, want.width, 1e-6);
    EXPECT_NEAR(r.height, want.height, 1e-6);
}

void expectPoint(Point p, Point want) {
    EXPECT_NEAR(p.x, want.x, 1e-9);
    EXPECT_NEAR(p.y, want.y, 1e-9);
}

// Both the sine and the cosine of 45 degrees.
const double kHalfRoot2 = std::sqrt(2.0) / 2;

}  // namespace

TEST(Geometry, TheStageBoxOfARectangleUnderItsOwnAndItsParentsTransform) {
    struct Case {
        const char* what;
        Transform parent, own;
        Rect stageBox;
    };
    // The shape draws (0, 0) to (100, 50) in its own coordinates.
    const Case cases[] = {
        {"moved", {}, {10, 20}, Rect::of(10, 20, 100, 50)},
        {"turned a quarter clockwise", {}, {200, 100, 1, 1, 90}, Rect::of(150, 100, 50, 100)},
        {"turned half", {}, {100, 50, 1, 1, 180}, Rect::of(0, 0, 100, 50)},
        {"turned an eighth", {}, {0, 0, 1, 1, 45},
         Rect::of(-50 * kHalfRoot2, 0, 150 * kHalfRoot2, 150 * kHalfRoot2)},
        {"scaled unevenly", {}, {0, 0, 2, 0.5}, Rect::of(0, 0, 200, 25)},
        {"mirrored", {}, {100, 0, -1, 1}, Rect::of(0, 0, 100, 50)},
        {"in a scaled parent", {10, 10, 2, 2}, {5, 5}, Rect::of(20, 20, 200, 100)},
        {"in a turned parent", {300, 0, 1, 1, 90}, {0, 10}, Rect::of(240, 0, 50, 100)},
    };
    // A quarter turn maps (x, y) to (-y, x). Moved to (200, 100), the shape spans 200 - 50 to 200
    // across and 100 to 200 down. In the turned parent the shape first covers y from 10 to 60,
    // which becomes x from 300 - 60 to 300 - 10, so the box starts at 240.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        auto parent = make<Container>();
        c.parent.applyTo(*parent);
        auto shape = filledRect(100, 50);
        c.own.applyTo(*shape);
        parent->addChild(shape);
        s.stage.addChild(parent);
        // A null space means stage coordinates, so the first two calls must agree. In the shape's
        // own space no transform applies and the drawn rectangle comes back.
        expectRect(shape->bounds(nullptr), c.stageBox);
        expectRect(shape->bounds(&s.stage), c.stageBox);
        expectRect(shape->bounds(shape.get()), Rect::of(0, 0, 100, 50));
    }
}

TEST(Geometry, BoundsInAnotherObjectsCoordinates) {
    Scene s;
    auto from = make<Container>();
    from->setPosition({100, 0});
    from->setScale(2);
    auto shape = filledRect(10, 10);  // the stage box is (100, 0) to (120, 20)
    from->addChild(shape);
    auto space = make<Container>();
    space->setPosition({50, 50});
    space->setRotation(90);
    s.stage.addChild(from);
    s.stage.addChild(space);
    // The space maps (x, y) to stage (50 - y, 50 + x), so stage y from 0 to 20 becomes x from -50
    // to -30, and stage x from 100 to 120 becomes y from -70 to -50.
    expectRect(shape->bounds(space.get()), Rect::of(-50, -70, 20, 20));
    expectRect(shape->bounds(from.get()), Rect::of(0, 0, 10, 10));
    // A container's box is the union of what it holds, wherever that is.
    auto holder = make<Container>();
    auto empty = make<Container>();
    auto far = filledRect(10, 10);
    far->setPosition({300, 200});
    holder->addChild(empty);
    holder->addChild(far);
    s.stage.addChild(holder);
    // The empty child adds nothing to the union. If it counted as a point at the origin, the box
    // would be (0, 0) to (310, 210).
    expectRect(holder->bounds(nullptr), Rect::of(300, 200, 10, 10));
    EXPECT_TRUE(empty->bounds(nullptr).empty);
}

TEST(Geometry, OverlapIsOfBoxesInStageCoordinates) {
    struct Case {
        const char* what;
        Transform a, b;
        bool overlap;
    };
    // A is a 100 x 10 bar, B a 10 x 10 square.
    const Case cases[] = {
        {"apart", {}, {0, 45}, false},
        {"a turned bar's box covers what the bar does not", {0, 0, 1, 1, 30}, {0, 45}, true},
        {"overlapping", {}, {95, 5}, true},
        {"only touching edges", {}, {100, 0}, false},
        {"scaled down out of reach", {0, 0, 0.1, 1}, {20, 0}, false},
        {"scaled up into reach", {0, 0, 1, 5}, {0, 45}, true},
    };
    // Turned by 30 degrees, the bar's box reaches down to 100 · 0.5 + 10 · 0.866 = 58.7, so it
    // meets the square at y = 45 although the bar itself is nowhere near. Boxes that share just an
    // edge, at x = 100, do not overlap.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        auto a = filledRect(100, 10);
        auto b = filledRect(10, 10);
        c.a.applyTo(*a);
        c.b.applyTo(*b);
        s.stage.addChild(a);
        s.stage.addChild(b);
        // Asked from both sides, since the answer must not depend on which object is the caller.
        EXPECT_EQ(a->hitTestObject(*b), c.overlap);
        EXPECT_EQ(b->hitTestObject(*a), c.overlap);
    }
}

TEST(Geometry, APointHitsTheBoxOrOnlyWhatIsDrawn) {
    struct Case {
        const char* what;
        Point p;
        bool box, shape;
    };
    // A disc of radius 50 centred on (100, 100), inside a parent at (200, 0).
    const Case cases[] = {
        {"centre", {300, 100}, true, true},
        {"just inside the rim", {349, 100}, true, true},
        {"box corner outside the disc", {340, 140}, true, false},
        {"outside both", {400, 100}, false, false},
    };
    // One scene serves all the cases, as a hit test moves nothing. On the stage the disc is
    // centred on (300, 100): (340, 140) is 56.6 from there, outside the radius of 50 but inside
    // the box.
    Scene s;
    auto parent = make<Container>();
    parent->setPosition({200, 0});
    auto disc = filledCircle(100, 100, 50);
    parent->addChild(disc);
    s.stage.addChild(parent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(disc->hitTestPoint(c.p, false), c.box);
        EXPECT_EQ(disc->hitTestPoint(c.p, true), c.shape);
        // The parent draws nothing itself, so it answers through its child.
        EXPECT_EQ(parent->hitTestPoint(c.p, true), c.shape);
    }
    // A turned bar: the box reaches where the bar does not.
    auto bar = filledRect(100, 10);
    bar->setRotation(45);
    s.stage.addChild(bar);
    // Turned back by 45 degrees, this point lies about 52 along the bar and 2 across it, inside
    // the 10 of thickness. The point (60, 10) comes out at about -35 across, so only the box
    // contains it.
    EXPECT_TRUE(bar->hitTestPoint({35.355, 35.355 + 3}, true));
    EXPECT_TRUE(bar->hitTestPoint({60, 10}, false));
    EXPECT_FALSE(bar->hitTestPoint({60, 10}, true));
    // What is squashed flat has no shape to hit, wherever the point is.
    auto flat = filledRect(100, 100);
    flat->setPosition({500, 500});
    // A zero scale has no inverse, so a stage point cannot be taken back into the shape's
    // coordinates. Even (550, 500), which lies on the collapsed line, must miss.
    flat->setScaleY(0);
    s.stage.addChild(flat);
    EXPECT_FALSE(flat->hitTestPoint({10, 10}, true));
    EXPECT_FALSE(flat->hitTestPoint({550, 500}, true));
    // What is hidden has no shape to hit.
    disc->setVisible(false);
    // The same point hit the disc in the first case, so only the visibility makes the difference.
    EXPECT_FALSE(disc->hitTestPoint({300, 100}, true));
}

TEST(Geometry, StageAndLocalPointsConvertBothWays) {
    Scene s;
    auto outer = make<Container>();
    outer->setPosition({100, 50});
    outer->setRotation(90);
    outer->setScale(2);
    auto inner = make<Container>();
    inner->setPosition({10, 0});
    inner->setScale(0.5);
    outer->addChild(inner);
    s.stage.addChild(outer);
    struct Case {
        Point local, stage;
    };
    // inner (x, y) -> outer (10 + x/2, y/2) -> stage (100 - y, 50 + 20 + x).
    const Case cases[] = {{{0, 0}, {100, 70}}, {{4, 0}, {100, 74}}, {{0, 6}, {94, 70}}, {{-8, 2}, {98, 62}}};
    // For local (-8, 2), outer sees (6, 1); doubling gives (12, 2), the quarter turn (-2, 12), and
    // the move by (100, 50) ends at (98, 62). Each pair is checked in both directions, so the two
    // conversions must be inverses.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.local.x << "," << c.local.y);
        expectPoint(inner->localToGlobal(c.local), c.stage);
        expectPoint(inner->globalToLocal(c.stage), c.local);
    }
    // The stage's own coordinates are the global ones, so the point comes back unchanged.
    expectPoint(s.stage.globalToLocal({12, 34}), {12, 34});
}

TEST(Geometry, RotationIsKeptWithinAHalfTurnEitherWay) {
    struct Case {
        double set, read;
    };
    // The value read back lies above -180 and up to 180 inclusive, which is why -180 reads as 180.
    // Whole turns are added or taken off until it fits: 725 - 720 = 5 and -190 + 360 = 170.
    const Case cases[] = {{90, 90},    {270, -90}, {180, 180}, {-180, 180}, {540, 180},
                          {-190, 170}, {360, 0},   {-45, -45}, {725, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        auto o = make<Container>();
        o->setRotation(c.set);
        EXPECT_NEAR(o->rotation(), c.read, 1e-9);
    }
}
