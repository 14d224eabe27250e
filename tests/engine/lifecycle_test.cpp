/*
 * Checks how the runtime answers the platform's back key and the loss of the foreground. Both
 * tests listen on the application object as well as reading the runtime's state, so that what is
 * announced and what is done are compared together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnShapes.hpp"
#include "engine/events/TouchEvent.hpp"

using namespace engine;

TEST(Lifecycle, TheBackKeyExitsUnlessAHandlerPreventsIt) {
    for (bool prevent : {false, true}) {
        SCOPED_TRACE(prevent);
        // Built anew for each pass, so the exit asked for in the first does not count in the
        // second.
        headless::HeadlessBackend backend{headless::HeadlessOptions{}};
        auto& rt = backend.runtime();
        int heard = 0;
        rt.application().addListener(events::KeyDown, Handler::keyed(&heard, "back", [&](Event& e) {
            ++heard;
            if (prevent) e.preventDefault();
        }));
        // The result tells whether a handler prevented the default: false goes with one exit of
        // the device, true with none.
        EXPECT_EQ(rt.keyDown(KeyEvent::Key::Back), prevent);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(rt.exitRequested(), !prevent);
        EXPECT_EQ(backend.device().exitCount(), prevent ? 0 : 1);
    }
}

TEST(Lifecycle, DeactivationReleasesEveryTouchWhereItBeganWithoutTappingOrClickingAndIsAnnounced) {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    auto& rt = backend.runtime();
    auto box = enginetest::touchBox("box", 0, 0, 100, 100);
    rt.stage().addChild(box);
    box->addListener(events::TouchBegin, Handler::keyed(box.get(), "drag", [&](Event& e) {
        box->startTouchDrag(static_cast<TouchEvent&>(e).touchPointId());
    }));
    std::vector<std::string> log;
    for (auto type : {events::TouchEnd, events::TouchTap, events::TouchOut, events::PointerUp, events::Click})
        rt.stage().addListener(type, Handler::keyed(&log, std::string(type), [&](Event& e) {
            log.push_back(e.type() + ":" + static_cast<DisplayObject*>(e.target())->name());
        }));
    rt.application().addListener(events::Deactivate,
                                 Handler::keyed(&log, "off", [&](Event&) { log.push_back("deactivate"); }));
    rt.touchBegin(1, {50, 50});   // the primary finger, dragging the box
    // The drag carries the box along by 60 - 50 = 10, the x checked after the deactivation.
    rt.touchMove(1, {60, 50});
    rt.touchBegin(2, {200, 200});  // a second finger resting on the stage
    rt.deactivate();
    // The stage has no name here, hence "touchEnd:" for the second finger, which makes no pointer
    // up because it is not the primary one. The announcement comes after all releases.
    const std::vector<std::string> released = {"touchEnd:box", "pointerUp:box", "touchEnd:", "deactivate"};
    EXPECT_EQ(log, released);
    EXPECT_EQ(rt.input().activeTouches(), 0u);
    EXPECT_FALSE(rt.input().dragging(*box));
    EXPECT_EQ(box->x(), 10);
    // The fingers lifting later are unknown touches; a new touch is primary again.
    rt.touchEnd(1, {60, 50});
    rt.touchEnd(2, {200, 200});
    EXPECT_EQ(log, released);
    // The box now spans 10 to 110, so this hits it. The touch starts a drag as well, but without a
    // move it still ends in a tap and a click.
    rt.touchBegin(3, {60, 50});
    rt.touchEnd(3, {60, 50});
    auto all = released;
    for (const char* line : {"touchEnd:box", "touchTap:box", "pointerUp:box", "click:box"}) all.push_back(line);
    EXPECT_EQ(log, all);
}
