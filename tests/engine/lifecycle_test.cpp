#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnShapes.hpp"
#include "engine/events/TouchEvent.hpp"

using namespace engine;

TEST(Lifecycle, TheBackKeyExitsUnlessAHandlerPreventsIt) {
    for (bool prevent : {false, true}) {
        SCOPED_TRACE(prevent);
        headless::HeadlessBackend backend{headless::HeadlessOptions{}};
        auto& rt = backend.runtime();
        int heard = 0;
        rt.application().addListener(events::KeyDown, Handler::keyed(&heard, "back", [&](Event& e) {
            ++heard;
            if (prevent) e.preventDefault();
        }));
        EXPECT_EQ(rt.keyDown(KeyEvent::Key::Back), prevent);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(rt.exitRequested(), !prevent);
        EXPECT_EQ(backend.device().exitCount(), prevent ? 0 : 1);
    }
}

TEST(Lifecycle, DeactivationEndsEveryTouchWhereItIsAndIsAnnounced) {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    auto& rt = backend.runtime();
    auto box = enginetest::touchBox("box", 0, 0, 100, 100);
    rt.stage().addChild(box);
    box->addListener(events::TouchBegin, Handler::keyed(box.get(), "drag", [&](Event& e) {
        box->startTouchDrag(static_cast<TouchEvent&>(e).touchPointId());
    }));
    std::vector<std::string> log;
    box->addListener(events::TouchEnd, Handler::keyed(&log, "end", [&](Event&) { log.push_back("touchEnd"); }));
    rt.application().addListener(events::Deactivate,
                                 Handler::keyed(&log, "off", [&](Event&) { log.push_back("deactivate"); }));
    rt.touchBegin(1, {50, 50});
    rt.touchMove(1, {60, 50});
    rt.deactivate();
    EXPECT_EQ(log, (std::vector<std::string>{"touchEnd", "deactivate"}));
    EXPECT_EQ(rt.input().activeTouches(), 0u);
    EXPECT_FALSE(rt.input().dragging(*box));
    EXPECT_EQ(box->x(), 10);
}
