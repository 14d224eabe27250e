/*
 * Sends touches through the runtime of a headless backend and checks which display objects hear
 * which events, with which target and in what order. Most tests build a small tree on the stage,
 * attach listeners, then begin, move and end touches by id and compare the recorded strings with
 * an exact list, so a missing, extra or reordered event fails. The listeners have to be in place
 * before the first touch, since nothing is replayed to them. The hit tests send no touches at all
 * and ask the input object directly what lies at a point, or where a finger could land on an
 * object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DrawnShapes.hpp"
#include "engine/events/TouchEvent.hpp"

using namespace engine;
using enginetest::touchBox;

namespace {

// A null dispatcher and one that is no DisplayObject both make dynamic_cast yield null, and both
// come out as "?", so a line can still be written for such a target.
std::string nameOf(EventDispatcher* d) {
    auto* o = dynamic_cast<DisplayObject*>(d);
    return o ? o->name() : "?";
}

// Writes "<receiver>:<type>:<target>[:<touch id>]" for every event an object receives.
struct EventLog {
    // One list shared by all objects the log listens to, so it also shows the order of events
    // between different receivers.
    std::vector<std::string> lines;
    // Read when an event arrives, not when listening starts. Events that are no TouchEvent get no
    // id even when this is set.
    bool withIds = false;

    // The handlers hold this log and the object by reference, so both must still exist whenever an
    // event is sent. The key takes the object's name as it is now, while each line takes the name
    // it has when the event arrives; name the object before listening.
    void listen(DisplayObject& o, std::initializer_list<std::string_view> types) {
        for (auto type : types)
            o.addListener(type, Handler::keyed(this, o.name() + std::string(type), [this, &o](Event& e) {
                std::string line = o.name() + ":" + e.type() + ":" + nameOf(e.target());
                // Pointer events pass this cast too: the expected lines of the primary touch test
                // end in an id, as in "stage:pointerDown:A:1".
                if (auto* t = dynamic_cast<TouchEvent*>(&e); t && withIds) line += ":" + std::to_string(t->touchPointId());
                lines.push_back(line);
            }));
    }
};

// The backend is declared first because members are built in order of declaration, and the two
// references below it are taken from it.
struct Scene {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    Runtime& rt = backend.runtime();
    Stage& stage = backend.stage();
    // The expected lines call the stage by this name; without it the receiver and target parts
    // would not match.
    Scene() { stage.setName("stage"); }
};

}  // namespace

TEST(Input, ATouchBubblesFromItsTargetThroughEveryAncestor) {
    Scene s;
    auto parent = make<Container>();
    parent->setName("parent");
    parent->setPosition({100, 100});
    auto child = touchBox("child", 10, 10, 50, 50);
    parent->addChild(child);
    s.stage.addChild(parent);
    EventLog log;
    // A braced list in a range-for needs one element type, so each pointer is cast to the common
    // base; mixed pointer types would not compile.
    for (DisplayObject* o : {static_cast<DisplayObject*>(child.get()), static_cast<DisplayObject*>(parent.get()),
                             static_cast<DisplayObject*>(&s.stage)})
        log.listen(*o, {events::TouchBegin});
    // The box lies at 100 + 10 = 110 on the stage in both axes and reaches to 160, so 120 is
    // inside it.
    s.rt.touchBegin(1, {120, 120});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"child:touchBegin:child", "parent:touchBegin:child",
                                                   "stage:touchBegin:child"}));
}

TEST(Input, StoppingPropagationKeepsTheTouchFromTheAncestors) {
    Scene s;
    auto parent = make<Container>();
    parent->setName("parent");
    auto child = touchBox("child", 0, 0, 50, 50);
    parent->addChild(child);
    s.stage.addChild(parent);
    EventLog log;
    log.listen(*parent, {events::TouchBegin});
    // This listener sits on the target itself, and the log listens to the parent only, so a single
    // line in the log means the touch travelled on in spite of the stop.
    child->addListener(events::TouchBegin, Handler::keyed(&log, "stop", [](Event& e) { e.stopPropagation(); }));
    s.rt.touchBegin(1, {10, 10});
    EXPECT_TRUE(log.lines.empty());
}

TEST(Input, WhatIsHiddenOrClosedToTouchesReceivesNothing) {
    struct Case {
        const char* what;
        // Applied once the tree is built and before any listener is attached or touch sent.
        std::function<void(Container& parent, Container& below, Container& above)> change;
        // Written from the target upwards. The target is the same in each line of a case, since
        // bubbling changes the receiver only.
        std::vector<std::string> received;
    };
    const Case cases[] = {
        {"the topmost box takes the touch", [](Container&, Container&, Container&) {},
         {"above:above", "parent:above", "stage:above"}},
        {"a hidden box lets it through to the one below", [](Container&, Container&, Container& above) {
             above.setVisible(false);
         },
         {"below:below", "parent:below", "stage:below"}},
        {"a box closed to touches lets it through", [](Container&, Container&, Container& above) {
             above.setTouchEnabled(false);
         },
         {"below:below", "parent:below", "stage:below"}},
        {"a box squashed flat lets it through", [](Container&, Container&, Container& above) {
             // A horizontal scale of 0 leaves the box no width to hit, though it is still visible
             // and open to touches.
             above.setScaleX(0);
         },
         {"below:below", "parent:below", "stage:below"}},
        {"a hidden parent hides all it holds", [](Container& parent, Container&, Container&) {
             parent.setVisible(false);
         },
         {"stage:stage"}},
        {"a hidden child of a shown object receives nothing", [](Container&, Container& below, Container& above) {
             // The box itself stays shown but has nothing left to hit. The touch then falls to the
             // stage and not to the parent, as a container takes no touch merely for being there.
             below.childAt(0)->setVisible(false);
             above.setVisible(false);
         },
         {"stage:stage"}},
        {"a parent that keeps its children's touches is the target", [](Container& parent, Container&, Container&) {
             // The point still has to hit something the parent holds; what changes is that the
             // parent, not the box hit, becomes the target.
             parent.setTouchChildren(false);
         },
         {"parent:parent", "stage:parent"}},
        {"a mask catches no touches", [](Container&, Container& below, Container& above) {
             // The mask has the same bounds as the box it masks, so the touched point is inside it
             // and the masked box can still be hit, while the mask in front of it is passed over.
             below.setMask(above.self());
         },
         {"below:below", "parent:below", "stage:below"}},
        {"what a mask hides catches nothing", [](Container& parent, Container& below, Container& above) {
             auto mask = enginetest::filledRect(5, 5);
             // Moves the mask to 100 + 300 = 400 on the stage, far from the touch at 120, so the
             // masked box shows nothing there.
             mask->setX(300);
             parent.addChild(mask);
             below.setMask(mask);
             // The other box lies in front at the same place and would take the touch otherwise.
             above.setVisible(false);
         },
         {"stage:stage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps one case's hidden, masked or scaled objects out of the
        // next.
        Scene s;
        auto parent = make<Container>();
        parent->setName("parent");
        parent->setPosition({100, 100});
        auto below = touchBox("below", 10, 10, 50, 50);
        auto above = touchBox("above", 10, 10, 50, 50);
        parent->addChild(below);
        // Added after the other box with the same bounds, so it lies in front and is hit first
        // until a case changes that.
        parent->addChild(above);
        s.stage.addChild(parent);
        c.change(*parent, *below, *above);
        // "<receiver>:<target>" for every touch begin that arrives anywhere.
        std::vector<std::string> received;
        for (DisplayObject* o : {static_cast<DisplayObject*>(above.get()), static_cast<DisplayObject*>(below.get()),
                                 static_cast<DisplayObject*>(parent.get()), static_cast<DisplayObject*>(&s.stage)})
            o->addListener(events::TouchBegin, Handler::keyed(&received, "seen", [&received, o](Event& e) {
                received.push_back(o->name() + ":" + nameOf(e.target()));
            }));
        // Less the parent's offset of 100 this is (20, 20), inside both boxes, which span 10 to
        // 60.
        s.rt.touchBegin(1, {120, 120});
        EXPECT_EQ(received, c.received);
    }
}

// Each box reaches past a different edge, and the points off the stage lie within a box's bounds,
// so only the stage's limits can keep the box from being hit. The stage itself is then the answer,
// not null, which is why the result can be dereferenced.
TEST(Input, NothingBeyondTheEdgesOfTheStageTakesATouch) {
    Scene s;
    s.stage.addChild(touchBox("astride", -60, 20, 100, 100));
    s.stage.addChild(touchBox("below", 100, 900, 100, 100));
    s.stage.addChild(touchBox("corner", 1230, 750, 100, 100));
    EXPECT_EQ(s.rt.input().targetAt({20, 50})->name(), "astride");
    EXPECT_EQ(s.rt.input().targetAt({-30, 50})->name(), "stage");
    EXPECT_EQ(s.rt.input().targetAt({150, 950})->name(), "stage");
    // The edge itself is still the screen's.
    EXPECT_EQ(s.rt.input().targetAt({1280, 800})->name(), "corner");
    // One unit past the right edge, yet well inside the corner box, which spans 1230 to 1330.
    EXPECT_EQ(s.rt.input().targetAt({1281, 800})->name(), "stage");
}

TEST(Input, AFingerTakesAnObjectOnlyWhereAFingertipHasRoomOnIt) {
    struct Case {
        const char* what;
        Rect piece;
        std::optional<Rect> cover;  // in front of the piece
        // The tolerance still tells the expected point from the middle of the free part: with 50
        // of the piece uncovered, from 350 to 400, that middle is 375, which is 5 away from 370
        // and would fail.
        std::optional<Point> lands;  // within 4 units, none: no finger can take it
    };
    // The covers leave strips at the right side of the piece. A cover from 290 to 390 leaves 390
    // to 400, a strip of 10; one from 290 to 315 over a piece from 300 to 320 leaves 5 of its 20
    // units, a quarter.
    const Case cases[] = {
        {"free: the centre", Rect::of(300, 300, 100, 100), {}, Point{350, 350}},
        {"covered but for a strip of 10: none", Rect::of(300, 300, 100, 100), Rect::of(290, 290, 100, 120), {}},
        {"covered but for a strip of 50: the middle of the fingertip's room nearest the centre",
         Rect::of(300, 300, 100, 100), Rect::of(290, 290, 60, 120), Point{370, 350}},
        {"smaller than a fingertip and free: its centre", Rect::of(300, 300, 20, 14), {}, Point{310, 307}},
        {"smaller than a fingertip, a quarter of it free: none", Rect::of(300, 300, 20, 14),
         Rect::of(290, 290, 25, 30), {}},
        {"half off the stage: on the stage", Rect::of(-50, 300, 100, 100), {}, Point{20, 350}},
        {"wholly off the stage: none", Rect::of(300, 900, 100, 100), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        auto piece = touchBox("piece", c.piece.x, c.piece.y, c.piece.width, c.piece.height);
        s.stage.addChild(piece);
        // Added after the piece and therefore in front of it.
        if (c.cover) s.stage.addChild(touchBox("cover", c.cover->x, c.cover->y, c.cover->width, c.cover->height));
        const auto lands = s.rt.input().touchPointOn(*piece);
        // ASSERT leaves the test on a mismatch, so past this line either both points exist or
        // neither does, and the reads below never touch an empty optional.
        ASSERT_EQ(lands.has_value(), c.lands.has_value());
        if (!lands) continue;
        EXPECT_NEAR(lands->x, c.lands->x, 4);
        EXPECT_NEAR(lands->y, c.lands->y, 4);
        // The point must also pass the ordinary hit test, so that a touch sent there really
        // reaches the piece and not its cover.
        EXPECT_EQ(s.rt.input().targetAt(*lands), piece.get());
    }
}

TEST(Input, ATapNeedsTheTouchToBeginAndEndOnTheSameObject) {
    struct Case {
        const char* what;
        std::vector<Point> path;  // begin, moves..., end
        // Listening on the stage is enough, because taps bubble: the last part of the line tells
        // which object was tapped.
        std::vector<std::string> taps;
    };
    const Point onA{50, 50}, onB{250, 50}, onStage{150, 300};
    const Case cases[] = {
        {"begins and ends on A", {onA, onA}, {"stage:touchTap:A"}},
        {"leaves A and comes back before it ends", {onA, onB, onA}, {"stage:touchTap:A"}},
        {"begins on A and ends on B", {onA, onB}, {}},
        {"begins on B and ends on A", {onB, onA}, {}},
        {"begins and ends on the bare stage", {onStage, onStage}, {"stage:touchTap:stage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.stage.addChild(touchBox("A", 0, 0, 100, 100));
        s.stage.addChild(touchBox("B", 200, 0, 100, 100));
        EventLog log;
        log.listen(s.stage, {events::TouchTap});
        s.rt.touchBegin(1, c.path.front());
        // Sends only the points between the first and the last. A path of two points makes no move
        // at all; one of three makes a single move, to the middle point.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) s.rt.touchMove(1, c.path[i]);
        s.rt.touchEnd(1, c.path.back());
        EXPECT_EQ(log.lines, c.taps);
    }
}

// The touch begins on A, but the second event goes to B: what counts is the object the finger was
// last over, not the one it began on. Moves within one object send nothing, and neither does
// lifting over the stage after B was left.
TEST(Input, TouchOutGoesToTheObjectATouchPointLeaves) {
    Scene s;
    auto a = touchBox("A", 0, 0, 100, 100);
    auto b = touchBox("B", 200, 0, 100, 100);
    s.stage.addChild(a);
    s.stage.addChild(b);
    EventLog log;
    log.listen(*a, {events::TouchOut});
    log.listen(*b, {events::TouchOut});
    s.rt.touchBegin(1, {10, 10});
    s.rt.touchMove(1, {50, 50});    // still on A
    s.rt.touchMove(1, {250, 50});   // A to B
    s.rt.touchMove(1, {260, 60});   // still on B
    s.rt.touchMove(1, {150, 50});   // B to the stage
    s.rt.touchEnd(1, {150, 50});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A:touchOut:A", "B:touchOut:B"}));
}

TEST(Input, OnlyThePrimaryTouchMakesPointerEvents) {
    Scene s;
    s.stage.addChild(touchBox("A", 0, 0, 100, 100));
    s.stage.addChild(touchBox("B", 200, 0, 100, 100));
    EventLog log;
    log.withIds = true;
    log.listen(s.stage, {events::PointerDown, events::PointerMove, events::PointerUp, events::Click});
    // Filled in order of the begins, touches 1 to 5, so the list compared at the end reads as one
    // flag for each finger.
    std::vector<bool> primaryFlags;
    s.stage.addListener(events::TouchBegin, Handler::keyed(&primaryFlags, "begin", [&](Event& e) {
        primaryFlags.push_back(static_cast<TouchEvent&>(e).isPrimaryTouchPoint());
    }));
    s.rt.touchBegin(1, {50, 50});    // primary
    s.rt.touchBegin(2, {250, 50});   // a second finger
    s.rt.touchMove(2, {260, 50});
    s.rt.touchEnd(2, {260, 50});
    s.rt.touchMove(1, {60, 50});
    // When touch 1 lifts, this finger does not inherit its role: touches 3 and 4 make no pointer
    // events, and a new primary needs a moment with no finger down.
    s.rt.touchBegin(3, {250, 50});   // begins while the primary is down
    s.rt.touchEnd(1, {60, 50});
    s.rt.touchBegin(4, {50, 50});    // begins while 3 is still down
    s.rt.touchEnd(4, {50, 50});
    s.rt.touchEnd(3, {250, 50});
    s.rt.touchBegin(5, {250, 50});   // nothing else is down: primary again
    // Touch 5 began on B and lifts over A, so the pointer up has B as its target and no click
    // follows.
    s.rt.touchEnd(5, {50, 50});      // ends elsewhere: released where it began, no click
    EXPECT_EQ(log.lines, (std::vector<std::string>{"stage:pointerDown:A:1", "stage:pointerMove:A:1",
                                                   "stage:pointerUp:A:1", "stage:click:A:1",
                                                   "stage:pointerDown:B:5", "stage:pointerUp:B:5"}));
    EXPECT_EQ(primaryFlags, (std::vector<bool>{true, false, false, false, true}));
}

TEST(Input, AnObjectThatHidesAtTouchBeginGetsNoEndAndNoTap) {
    Scene s;
    auto a = touchBox("A", 0, 0, 100, 100);
    s.stage.addChild(a);
    // Runs during the begin, so by the time the finger lifts its target is no longer shown. The
    // end then goes to the stage as its own target, and no tap is made there, although the finger
    // never moved.
    a->addListener(events::TouchBegin, Handler::keyed(a.get(), "hide", [&](Event&) { a->setVisible(false); }));
    EventLog log;
    log.listen(*a, {events::TouchEnd, events::TouchTap});
    log.listen(s.stage, {events::TouchEnd, events::TouchTap});
    s.rt.touchBegin(1, {50, 50});
    s.rt.touchEnd(1, {50, 50});
    EXPECT_EQ(log.lines, std::vector<std::string>{"stage:touchEnd:stage"});
}

TEST(Input, ATouchWhoseTargetLosesItsParentMeanwhileGoesOnSafely) {
    Scene s;
    auto page = make<Container>();
    page->setName("page");
    auto box = touchBox("box", 0, 0, 100, 100);
    page->addChild(box);
    s.stage.addChild(page);
    std::weak_ptr<Container> watch = page;
    // Leaves the stage as the page's owner, so that removing it there destroys it at once; the
    // weak pointer watches for that.
    page.reset();
    // Touching the box leaves the page, which is then let go while the touch
    // still sends its pointer events to the box.
    box->addListener(events::TouchBegin,
                     Handler::keyed(box.get(), "leave", [&](Event&) { s.stage.removeChild(s.stage.childAt(0)); }));
    EventLog log;
    log.listen(*box, {events::TouchBegin, events::PointerDown, events::TouchEnd});
    log.listen(s.stage, {events::TouchBegin, events::PointerDown, events::TouchEnd});
    s.rt.touchBegin(1, {50, 50});
    // The log below shows that the stage still heard the begin although the page between it and
    // the box was gone: the way up is settled before the handlers run. The pointer down comes
    // later and reaches the box alone, as it has no parent any more.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(box->parent(), nullptr);
    s.rt.touchEnd(1, {50, 50});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"box:touchBegin:box", "stage:touchBegin:box",
                                                   "box:pointerDown:box", "stage:touchEnd:stage"}));
}

// Page `page` holds A and B; `button` stands on the stage beside the page,
// over part of it. A finger goes down on A, and what is done meanwhile and
// where it lifts decide who hears the release: A and each ancestor once, and
// what it lifts over up to the first ancestor that heard it already.
TEST(Input, TheReleaseReachesWhatTheTouchBeganOnWhereverItLifts) {
    struct Case {
        const char* what;
        // Called while finger 1 is down on A, before it lifts.
        std::function<void(Runtime&, Container& a)> meanwhile;
        Point lift;  // {-1, -1}: the touch is cancelled
        std::vector<std::string> lines;
    };
    const Point onA{50, 50}, onB{250, 50}, onButton{450, 50}, offStage{-40, 900}, cancelled{-1, -1};
    auto nothing = [](Runtime&, Container&) {};
    const Case cases[] = {
        {"lifted on A: a tap", nothing, onA,
         {"A:touchEnd:A", "page:touchEnd:A", "stage:touchEnd:A", "A:touchTap:A", "page:touchTap:A",
          "stage:touchTap:A"}},
        {"lifted over B: B hears it too, the page once", nothing, onB,
         {"A:touchEnd:A", "page:touchEnd:A", "stage:touchEnd:A", "B:touchEnd:B"}},
        {"lifted over a button off the page", nothing, onButton,
         {"A:touchEnd:A", "page:touchEnd:A", "stage:touchEnd:A", "button:touchEnd:button"}},
        {"lifted off the stage", nothing, offStage, {"A:touchEnd:A", "page:touchEnd:A", "stage:touchEnd:A"}},
        {"cancelled", nothing, cancelled, {"A:touchEnd:A", "page:touchEnd:A", "stage:touchEnd:A"}},
        {"A hidden meanwhile: its page hears it", [](Runtime&, Container& a) { a.setVisible(false); }, onB,
         {"page:touchEnd:page", "stage:touchEnd:page", "B:touchEnd:B"}},
        {"A let go meanwhile: its page hears it, though the finger is still on A",
         [](Runtime&, Container& a) {
             // Starting and at once stopping a drag makes A give up the touch. The release then
             // goes to the page as target, and A hears one only as the object lifted over, without
             // a tap.
             a.startTouchDrag(1);
             a.stopTouchDrag(1);
         },
         onA, {"page:touchEnd:page", "stage:touchEnd:page", "A:touchEnd:A"}},
        {"A taken off the stage: the stage hears it", [](Runtime&, Container& a) { a.parent()->removeChild(&a); },
         onButton, {"stage:touchEnd:stage", "button:touchEnd:button"}},
        {"B pressed by another finger: it is that one's to release", [](Runtime& rt, Container&) {
             // B now belongs to touch 2, so the lift of touch 1 over it sends B nothing.
             rt.touchBegin(2, {250, 50});
         },
         onB, {"A:touchEnd:A", "page:touchEnd:A", "stage:touchEnd:A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        auto page = make<Container>();
        page->setName("page");
        auto a = touchBox("A", 0, 0, 100, 100);
        auto b = touchBox("B", 200, 0, 100, 100);
        page->addChild(a);
        page->addChild(b);
        // Lies at the same place as the button but inside the page; the button is in front because
        // it joins the stage after the page.
        page->addChild(touchBox("under the button", 400, 0, 100, 100));
        s.stage.addChild(page);
        auto button = touchBox("button", 400, 0, 100, 100);
        s.stage.addChild(button);
        EventLog log;
        for (DisplayObject* o : {static_cast<DisplayObject*>(a.get()), static_cast<DisplayObject*>(b.get()),
                                 static_cast<DisplayObject*>(page.get()), static_cast<DisplayObject*>(button.get()),
                                 static_cast<DisplayObject*>(&s.stage)})
            log.listen(*o, {events::TouchEnd, events::TouchTap});
        s.rt.touchBegin(1, onA);
        c.meanwhile(s.rt, *a);
        // Counted here because one case has a second finger down: the release must take away
        // exactly one touch, leaving 1 there and 0 in the others.
        const size_t down = s.rt.input().activeTouches();
        // Comparing x alone is enough, since no other lift point has an x of -1; the one off the
        // stage has -40.
        if (c.lift.x == cancelled.x) s.rt.touchCancel(1);
        else s.rt.touchEnd(1, c.lift);
        EXPECT_EQ(log.lines, c.lines);
        EXPECT_EQ(s.rt.input().activeTouches(), down - 1);
    }
}

TEST(Input, TouchPointsThatAreNotDownAreIgnoredAndABeginTwiceEndsTheFirst) {
    Scene s;
    s.stage.addChild(touchBox("A", 0, 0, 100, 100));
    EventLog log;
    log.withIds = true;
    log.listen(s.stage, {events::TouchBegin, events::TouchMove, events::TouchEnd});
    s.rt.touchMove(7, {10, 10});
    s.rt.touchEnd(7, {10, 10});
    s.rt.touchBegin(1, {10, 10});
    // The same id begins again without an end, so the first touch is ended on A before the new one
    // begins on the bare stage.
    s.rt.touchBegin(1, {300, 300});  // the device lost the end of the first
    s.rt.touchEnd(1, {300, 300});
    // The id is already free again, so this second end adds no line.
    s.rt.touchEnd(1, {300, 300});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"stage:touchBegin:A:1", "stage:touchEnd:A:1",
                                                   "stage:touchBegin:stage:1", "stage:touchEnd:stage:1"}));
    EXPECT_EQ(s.rt.input().activeTouches(), 0u);
}

TEST(Input, AClaimedTouchGoesToItsOwnerAloneAndTapsNothing) {
    struct Case {
        const char* what;
        bool ownerLeaves;  // the owner is taken off the stage and let go at the claim
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the owner stays", false,
         {"A:touchMove:A", "stage:touchMove:A", "A:pointerMove:A", "stage:pointerMove:A", "A:touchEnd:A",
          "stage:touchEnd:A", "A:pointerUp:A", "stage:pointerUp:A"}},
        {"the owner leaves", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        auto a = touchBox("A", 0, 0, 100, 100);
        auto b = touchBox("B", 200, 0, 100, 100);
        s.stage.addChild(b);
        s.stage.addChild(a);
        a->addListener(events::TouchBegin, Handler::keyed(a.get(), "claim", [&](Event& e) {
            // Claimed from within the begin, so the moves and the end that follow already go by
            // the claim.
            s.rt.input().claim(static_cast<TouchEvent&>(e).touchPointId(), *a);
            if (c.ownerLeaves) {
                s.stage.removeChild(a.get());
                // Drops the test's own reference after the stage's, while the begin is still being
                // sent. The touch stays counted until its end but sends nothing to the objects
                // listened to.
                a.reset();
            }
        }));
        EventLog log;
        const std::initializer_list<std::string_view> all = {events::TouchMove, events::TouchOut, events::TouchEnd,
                                                             events::TouchTap, events::PointerMove,
                                                             events::PointerUp, events::Click};
        if (a) log.listen(*a, all);
        log.listen(*b, all);
        log.listen(s.stage, all);
        s.rt.touchBegin(1, {50, 50});
        // Over B and yet still A's: B hears nothing and A gets no touch out.
        s.rt.touchMove(1, {250, 50});  // over B
        // Lifting where it began would make a tap and a click for an unclaimed touch; here only
        // the touch end and the pointer up arrive.
        s.rt.touchEnd(1, {50, 50});    // back over A
        EXPECT_EQ(log.lines, c.lines);
        EXPECT_EQ(s.rt.input().activeTouches(), 0u);
    }
}
