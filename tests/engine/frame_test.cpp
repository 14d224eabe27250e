/*
 * Checks what happens within one displayed frame and in which order. Each test advances a headless
 * backend by frames or milliseconds and records what the enter-frame listeners see. Clips and
 * tweens move first, then the listeners run down the display list, parents before their children,
 * for objects that are on the stage at that moment. A clip made during a frame shows its first
 * frame on that one and advances from the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/time/Ease.hpp"
#include "engine/time/Tween.hpp"
#include "engine/timeline/SymbolContext.hpp"

using namespace engine;

namespace {

struct Scene {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    Runtime& rt = backend.runtime();
    Stage& stage = backend.stage();
};

std::shared_ptr<Container> named(const char* name) {
    auto c = make<Container>();
    c->setName(name);
    return c;
}

void logFrames(DisplayObject& o, std::vector<std::string>& log) {
    o.addListener(events::EnterFrame, Handler::keyed(&log, "frame", [&log, &o](Event&) { log.push_back(o.name()); }));
}

}  // namespace

TEST(Frame, AFrameCheckRunsOncePerDisplayedFrameUntilItIsRemoved) {
    Scene s;
    auto page = named("page");
    s.stage.addChild(page);
    int runs = 0;
    auto check = Handler::keyed(page.get(), "check", [&](Event&) {
        // The handler takes itself off during its third run. Removal goes by the key alone, the
        // page and "check", so a handler with a null function is enough to name it.
        if (++runs == 3) page->removeListener(events::EnterFrame, Handler::keyed(page.get(), "check", nullptr));
    });
    page->addListener(events::EnterFrame, check);
    page->addListener(events::EnterFrame, check);  // once is enough
    // A second of stage time shows 30 frames, so the check had 27 more chances to run after its
    // removal.
    EXPECT_EQ(s.backend.advanceMs(1000), 30);
    EXPECT_EQ(runs, 3);
}

TEST(Frame, OnlyObjectsOnTheStageHearTheFrameInDisplayListOrder) {
    Scene s;
    std::vector<std::string> log;
    auto back = named("back"), front = named("front"), inner = named("inner"), off = named("off");
    back->addChild(inner);
    s.stage.addChild(back);
    s.stage.addChild(front);
    // The listeners are attached in an order unlike the display list's, so the expected log can
    // only come from walking the tree. The object named "off" has a listener but was never put on
    // the stage.
    for (auto* o : {front.get(), inner.get(), back.get(), off.get()}) logFrames(*o, log);
    s.backend.advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "inner", "front"}));
    // One taken off by an earlier handler in the same frame is not told.
    log.clear();
    // The key's name differs from "frame", so this handler stands beside the logging one. It runs
    // on `back`, which hears the frame before `front` does.
    back->addListener(events::EnterFrame, Handler::keyed(&log, "drop", [&](Event&) { s.stage.removeChild(front.get()); }));
    s.backend.advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "inner"}));
}

TEST(Frame, ClipsAdvanceAndTweensStepBeforeTheFrameChecks) {
    Scene s;
    ClassRegistry registry;
    auto context = std::make_shared<SymbolContext>(
        loadLibraryText(R"({"symbols": [{"id": "inner", "frames": 4},
                                        {"id": "outer", "frames": 4, "layers": [{"keys": [
                                          {"frame": 1, "symbol": "inner", "name": "inner"}]},
                                          {"keys": [{"frame": 2, "symbol": "inner", "name": "late"}]}]}]})"),
        registry, &s.rt);
    auto outer = std::dynamic_pointer_cast<Clip>(context->instantiate("outer"));
    // A plain pointer into a child of `outer`, which the shared pointer above keeps alive for the
    // whole test.
    auto* inner = outer->child<Clip>("inner");
    ASSERT_NE(inner, nullptr);
    s.stage.addChild(outer);
    // Goes from 0 to 30 in 3 frames, so x is already 10 when the first listener runs.
    Tween::start(s.rt.tweens(), *outer, Tween::Property::X, 0, 30, 3, ease::linear);
    std::vector<std::string> seen;
    outer->addListener(events::EnterFrame, Handler::keyed(&seen, "see", [&](Event&) {
        // Looked up on each frame because the child does not exist until `outer` reaches frame 2.
        // Until then the log shows "-".
        auto* late = outer->child<Clip>("late");
        seen.push_back(std::to_string(outer->currentFrame()) + "/" + std::to_string(inner->currentFrame()) + "/" +
                       (late ? std::to_string(late->currentFrame()) : "-") + " x" + std::to_string(int(outer->x())));
    }));
    s.backend.advanceFrames(3);
    // Made before the first frame, outer and inner show their frame 1 on it;
    // "late", made when outer enters frame 2, shows its frame 1 on that frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"1/1/- x10", "2/2/1 x20", "3/3/2 x30"}));
}

TEST(Frame, AClipMadeDuringAFrameIsShownOnItsFirstFrameThenAdvances) {
    Scene s;
    ClassRegistry registry;
    auto context = std::make_shared<SymbolContext>(loadLibraryText(R"({"symbols": [{"id": "loop", "frames": 3}]})"),
                                                   registry, &s.rt);
    std::shared_ptr<Clip> made;
    auto maker = named("maker");
    s.stage.addChild(maker);
    maker->addListener(events::EnterFrame, Handler::keyed(maker.get(), "make", [&](Event&) {
        // The listener runs on every frame, and without this guard the second one would replace
        // the clip under test with a new one at frame 1.
        if (made) return;
        made = std::dynamic_pointer_cast<Clip>(context->instantiate("loop"));
        s.stage.addChild(made);
    }));
    s.backend.advanceFrames(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->currentFrame(), 1);
    s.backend.advanceFrames(1);
    EXPECT_EQ(made->currentFrame(), 2);
}
