/*
 * Plays touches through a headless runtime and checks where the dragged objects come to rest. Each
 * test sets up a stage of its own, adds boxes with a listener that starts a drag, then sends
 * begin, move and end calls in order and compares positions. The touch id ties the steps together:
 * a drag started for one id ignores moves and ends that carry another. Positions are those of an
 * object's origin in its parent's coordinates, and what a release does depends on where it happens
 * and on where the touch began.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "DrawnShapes.hpp"
#include "engine/events/TouchEvent.hpp"

using namespace engine;
using enginetest::touchBox;

namespace {

// The two references point into the backend, so it has to stay declared first: members are
// initialised in the order they are declared.
struct Scene {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    Runtime& rt = backend.runtime();
    Stage& stage = backend.stage();
};

// Starts a drag of `o` bound to whichever touch begins on it, as drag actors do.
void dragOnTouch(DisplayObject& o, bool lockCenter = false, std::optional<Rect> bounds = {}) {
    // The id comes from the event, so the same listener serves whichever finger lands on the
    // object. The object is captured by reference and has to be alive whenever the listener runs,
    // while the bounds are copied into it.
    o.addListener(events::TouchBegin, Handler::keyed(&o, "drag", [&o, lockCenter, bounds](Event& e) {
        o.startTouchDrag(static_cast<TouchEvent&>(e).touchPointId(), lockCenter, bounds);
    }));
}

void expectAt(const DisplayObject& o, Point p) {
    EXPECT_NEAR(o.x(), p.x, 1e-9);
    EXPECT_NEAR(o.y(), p.y, 1e-9);
}

}  // namespace

TEST(Drag, TheObjectFollowsItsTouchPointKeepingTheOffsetOrCentred) {
    struct Case {
        const char* what;
        bool lockCenter;
        Point atBegin, afterMove;
    };
    // The finger lands 30 right of and 20 below the box's origin at (100, 100). With the offset
    // kept, a move to (230, 220) puts the origin at (200, 200). With the centre locked, the origin
    // already jumps to (130, 120) when the touch begins.
    const Case cases[] = {
        {"the finger's offset is kept", false, {100, 100}, {200, 200}},
        {"lock centre puts the origin under the finger", true, {130, 120}, {230, 220}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        auto box = touchBox("box", 100, 100, 50, 50);
        s.stage.addChild(box);
        dragOnTouch(*box, c.lockCenter);
        // The drag moves the object before the move is sent, so handlers see where it is now.
        std::optional<Point> seenByMove;
        box->addListener(events::TouchMove, Handler::keyed(&seenByMove, "seen", [&](Event&) {
            seenByMove = Point{box->x(), box->y()};
        }));
        s.rt.touchBegin(1, {130, 120});
        expectAt(*box, c.atBegin);
        s.rt.touchMove(1, {230, 220});
        expectAt(*box, c.afterMove);
        ASSERT_TRUE(seenByMove);
        EXPECT_EQ(*seenByMove, c.afterMove);
        s.rt.touchEnd(1, {230, 220});
        // This touch lands clear of the box, so it starts no drag of its own, and its move would
        // show up only if the ended drag were still running.
        s.rt.touchBegin(2, {600, 600});
        s.rt.touchMove(2, {700, 700});
        expectAt(*box, c.afterMove);  // the drag ended with its touch point
    }
}

TEST(Drag, BoundsKeepThePositionInsideTheRectangle) {
    struct Case {
        Point finger;
        Point expected;
    };
    // The box starts at (100, 100) and is picked up at its origin.
    const Rect bounds = Rect::of(50, 60, 200, 100);
    // The limits apply to the origin, not to the far edges: x stays within 50 to 250 and y within
    // 60 to 160. At x 250 the box itself reaches to 300, beyond the rectangle.
    const Case cases[] = {
        {{120, 90}, {120, 90}},   // inside
        {{10, 90}, {50, 90}},     // left of it
        {{400, 90}, {250, 90}},   // right of it
        {{120, 0}, {120, 60}},    // above it
        {{120, 500}, {120, 160}}, // below it
        {{-50, 900}, {50, 160}},  // beyond a corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finger.x << "," << c.finger.y);
        Scene s;
        auto box = touchBox("box", 100, 100, 50, 50);
        s.stage.addChild(box);
        dragOnTouch(*box, false, bounds);
        // Picking the box up at its origin makes the offset zero, so an unclamped position equals
        // the finger's.
        s.rt.touchBegin(1, {100, 100});
        s.rt.touchMove(1, c.finger);
        expectAt(*box, c.expected);
    }
}

TEST(Drag, PositionsAreInTheParentsCoordinates) {
    Scene s;
    auto parent = make<Container>();
    parent->setPosition({100, 0});
    parent->setScale(2);
    s.stage.addChild(parent);
    auto box = touchBox("box", 10, 10, 20, 20);  // on the stage at (120, 20)
    parent->addChild(box);
    dragOnTouch(*box, false, Rect::of(0, 0, 80, 80));
    s.rt.touchBegin(1, {130, 30});
    s.rt.touchMove(1, {230, 130});  // 100 stage units are 50 of the parent's
    expectAt(*box, {60, 60});
    // The finger is now 370 stage units right of where it began, which is 185 of the parent's.
    // That would put x at 195, so the bounds hold it at 80, while y stays at 60.
    s.rt.touchMove(1, {500, 130});
    expectAt(*box, {80, 60});
}

TEST(Drag, TwoFingersDragTwoObjectsIndependently) {
    Scene s;
    auto a = touchBox("A", 0, 0, 100, 100);
    auto b = touchBox("B", 300, 0, 100, 100);
    s.stage.addChild(a);
    s.stage.addChild(b);
    dragOnTouch(*a);
    dragOnTouch(*b);
    s.rt.touchBegin(1, {50, 50});
    s.rt.touchBegin(2, {350, 50});
    s.rt.touchMove(1, {60, 70});
    expectAt(*a, {10, 20});
    expectAt(*b, {300, 0});
    s.rt.touchMove(2, {330, 80});
    expectAt(*a, {10, 20});
    expectAt(*b, {280, 30});
    s.rt.touchEnd(1, {70, 70});
    expectAt(*a, {20, 20});  // the end point is the last move
    // The first finger has been lifted, yet the second drag goes on from its own start: (340, 90)
    // is 10 left of and 40 below (350, 50), so B goes from (300, 0) to (290, 40).
    s.rt.touchMove(2, {340, 90});
    expectAt(*a, {20, 20});
    expectAt(*b, {290, 40});
}

TEST(Drag, ASecondFingerTakesTheObjectFromTheFirst) {
    Scene s;
    auto box = touchBox("box", 0, 0, 100, 100);
    s.stage.addChild(box);
    dragOnTouch(*box);
    s.rt.touchBegin(1, {10, 10});
    s.rt.touchBegin(2, {90, 90});
    s.rt.touchMove(1, {500, 500});
    expectAt(*box, {0, 0});
    // The offset is taken anew from where the second finger landed: 90 to 100 moves the box by 10,
    // with nothing left over from the first finger's long move.
    s.rt.touchMove(2, {100, 90});
    expectAt(*box, {10, 0});
    // Lifting the finger that lost the object must not end the drag that the other one now holds.
    s.rt.touchEnd(1, {500, 500});
    EXPECT_TRUE(s.rt.input().dragging(*box));
    s.rt.touchEnd(2, {100, 90});
    EXPECT_FALSE(s.rt.input().dragging(*box));
}

TEST(Drag, StoppingADragLeavesTheObjectWhereItIs) {
    Scene s;
    auto box = touchBox("box", 0, 0, 100, 100);
    s.stage.addChild(box);
    dragOnTouch(*box);
    s.rt.touchBegin(1, {50, 50});
    s.rt.touchMove(1, {60, 50});
    EXPECT_TRUE(s.rt.input().dragging(*box));
    box->stopTouchDrag(1);
    EXPECT_FALSE(s.rt.input().dragging(*box));
    s.rt.touchMove(1, {90, 50});
    expectAt(*box, {10, 0});
}

TEST(Drag, APointerDragFollowsThePrimaryTouchOnly) {
    Scene s;
    auto box = touchBox("box", 0, 0, 100, 100);
    s.stage.addChild(box);
    // No touch id is passed here, so which finger is followed is settled by the input code and not
    // by the listener.
    box->addListener(events::PointerDown, Handler::keyed(box.get(), "drag", [&](Event&) { box->startDrag(); }));
    s.rt.touchBegin(1, {50, 50});
    s.rt.touchBegin(2, {500, 500});
    s.rt.touchMove(2, {600, 600});
    expectAt(*box, {0, 0});
    s.rt.touchMove(1, {80, 90});
    expectAt(*box, {30, 40});
    s.rt.touchEnd(1, {80, 90});
    EXPECT_FALSE(s.rt.input().dragging(*box));
    // The finger still down does not inherit the drag once the primary touch has ended.
    s.rt.touchMove(2, {700, 700});
    expectAt(*box, {30, 40});
}

TEST(Drag, AnObjectLetGoWhereNoFingerCanTakeItGoesBackToWhereItWasPickedUp) {
    struct Case {
        const char* what;
        // The piece is handed over as well, so that a case can add a listener to it or stop its
        // drag halfway through.
        std::function<void(Runtime&, DisplayObject& piece)> play;
        Point rests;
    };
    const Point pickedUp{100, 100};
    const Case cases[] = {
        {"let go in the open: it stays",
         [](Runtime& rt, DisplayObject&) {
             rt.touchBegin(1, {120, 120});
             rt.touchEnd(1, {620, 320});
         },
         {600, 300}},
        {"let go under the button: back",
         [](Runtime& rt, DisplayObject&) {
             rt.touchBegin(1, {120, 120});
             rt.touchEnd(1, {1020, 120});
         },
         pickedUp},
        {"let go off the screen: back",
         [](Runtime& rt, DisplayObject&) {
             rt.touchBegin(1, {120, 120});
             rt.touchEnd(1, {620, 860});
         },
         pickedUp},
        {"taken over by another finger in the open, let go under the button: back to the first pick-up",
         [](Runtime& rt, DisplayObject&) {
             rt.touchBegin(1, {120, 120});
             rt.touchMove(1, {620, 320});
             // The piece is at (600, 300) by now, so this touch lands on it and takes the drag
             // over. The place to return to stays the first pick-up at (100, 100), not (600, 300).
             rt.touchBegin(2, {620, 320});
             rt.touchEnd(1, {620, 320});
             rt.touchEnd(2, {1020, 120});
         },
         pickedUp},
        {"its own release handler lets go of it: back all the same",
         [](Runtime& rt, DisplayObject& piece) {
             // Here the drag is stopped during the release itself, and the piece still returns. In
             // the last case the stop comes before the release, and the piece stays at (1000,
             // 100).
             piece.addListener(events::TouchEnd, Handler::keyed(&piece, "let go", [&piece](Event& e) {
                 piece.stopTouchDrag(static_cast<TouchEvent&>(e).touchPointId());
             }));
             rt.touchBegin(1, {120, 120});
             rt.touchEnd(1, {1020, 120});
         },
         pickedUp},
        {"let go by code while the finger is down: left where it is",
         [](Runtime& rt, DisplayObject& piece) {
             rt.touchBegin(1, {120, 120});
             rt.touchMove(1, {1020, 120});
             piece.stopTouchDrag(1);
             rt.touchEnd(1, {1020, 120});
         },
         {1000, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        auto piece = touchBox("piece", pickedUp.x, pickedUp.y, 50, 50);
        s.stage.addChild(piece);
        // Added after the piece, the button lies above it. A release at (1020, 120) leaves the
        // piece at (1000, 100), wholly under the button, where no touch can reach it.
        s.stage.addChild(touchBox("button", 950, 50, 150, 150));
        dragOnTouch(*piece);
        c.play(s.rt, *piece);
        expectAt(*piece, c.rests);
    }
}

TEST(Drag, WhatFollowsATouchThatBeganElsewhereStaysWhereItIsLetGo) {
    Scene s;
    auto pad = touchBox("pad", 0, 0, 200, 200);
    auto beam = touchBox("beam", 100, 100, 50, 50);
    beam->setTouchEnabled(false);
    s.stage.addChild(pad);
    s.stage.addChild(beam);
    s.stage.addChild(touchBox("button", 950, 50, 150, 150));
    pad->addListener(events::TouchBegin, Handler::keyed(beam.get(), "drag", [&beam](Event& e) {
        beam->startTouchDrag(static_cast<TouchEvent&>(e).touchPointId());
    }));
    s.rt.touchBegin(1, {50, 50});
    // The finger travels 900 to the right, so the beam ends at (1000, 100), under the button, just
    // where a piece picked up by its own touch would be sent back. The touch began on the pad, so
    // the beam stays.
    s.rt.touchEnd(1, {950, 50});
    expectAt(*beam, {1000, 100});
}
