/*
 * Builds small clips from a JSON symbol library and checks how a clip's frame, labels, children
 * and cues follow one another. Scene loads the library with a class registry and a headless
 * runtime, and each test asks it for fresh clips, on or off the stage. Clips that must play by
 * themselves are put on the stage and moved by advancing the backend's frames; the others are
 * moved by calls such as gotoAndStop. Cues are queued rather than run on the spot, so a test that
 * moves a clip by a direct call has to drain them before it counts them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/timeline/SymbolContext.hpp"

using namespace engine;

namespace {

// "main" has labels, a child that moves between two keyframes, a child that
// holds its place between keyframes, and a child shown only on frames 3 to 5.
constexpr const char* kContent = R"({"symbols": [
  {"id": "kid", "frames": 1},
  {"id": "loop", "frames": 3},
  {"id": "halting", "frames": 5, "stops": [3]},
  {"id": "main", "frames": 10, "labels": {"intro": 1, "middle": 4, "end": 8},
   "layers": [
     {"name": "mover", "keys": [
       {"frame": 1, "symbol": "kid", "name": "mover", "tween": true},
       {"frame": 5, "symbol": "kid", "name": "mover", "x": 100, "rotation": 40, "scale": 2, "alpha": 0.5}]},
     {"name": "hopper", "keys": [
       {"frame": 1, "symbol": "kid", "name": "hopper"},
       {"frame": 5, "symbol": "kid", "name": "hopper", "y": 80}]},
     {"name": "visitor", "keys": [
       {"frame": 3, "symbol": "kid", "name": "visitor"},
       {"frame": 6, "empty": true}]}
   ]},
  {"id": "classy", "class": "Classy", "frames": 2,
   "layers": [{"keys": [{"frame": 1, "symbol": "kid", "name": "inside"}]}]},
  {"id": "based", "class": "Unregistered", "base": "Classy", "frames": 1},
  {"id": "plain", "class": "AlsoUnregistered", "frames": 1},
  {"id": "dressed", "frames": 1, "layers": [
     {"keys": [{"frame": 1, "symbol": "kid", "name": "window"}]},
     {"keys": [{"frame": 1, "symbol": "kid", "name": "picture", "tint": "#00FF00", "mask": "window"}]},
     {"keys": [{"frame": 1, "symbol": "kid", "name": "ghost", "visible": false}]}]}
]})";

// A clip class that wires itself on frame 1, as screens and pages do.
struct Classy : Clip {
    // Tells whether the children of frame 1 were already in place when onCreated ran.
    bool sawChildWhenCreated = false;
    int frameOneCues = 0;
    // A cue set here is in time for the first entry to frame 1: the count is already 1 when
    // Scene::make returns.
    void onCreated() override {
        sawChildWhenCreated = childByName("inside") != nullptr;
        setCue(1, [this] { ++frameOneCues; });
    }
};

// The order of the members matters: `rt` refers to the runtime inside `backend`, so the backend
// must be built first. The context, which is given the registry and the runtime's address, comes
// last and is therefore destroyed first.
struct Scene {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    Runtime& rt = backend.runtime();
    ClassRegistry registry;
    std::shared_ptr<SymbolContext> context;

    Scene() {
        // The library also names the classes "Unregistered" and "AlsoUnregistered". They must stay
        // out of the registry, because the test of the fallback to a base class or a plain clip
        // rests on it.
        registry.add<Classy>("Classy");
        context = std::make_shared<SymbolContext>(loadLibraryText(kContent), registry, &rt);
    }

    // Gives null if the instance is not a Clip, as the cast is dynamic. The cues of the first
    // entry to frame 1 are drained before returning, so a test starts with those already run.
    std::shared_ptr<Clip> make(const char* id, bool onStage = false) {
        auto clip = std::dynamic_pointer_cast<Clip>(context->instantiate(id));
        if (onStage) rt.stage().addChild(clip);
        rt.drainCues();
        return clip;
    }
};

}  // namespace

// currentLabel looks back to the nearest label, while currentFrameLabel gives only a label that
// stands on the frame itself. With labels at 1, 4 and 8, frame 7 has "middle" as the first and an
// empty string as the second.
TEST(Timeline, CurrentLabelIsTheNearestAtOrBefore) {
    Scene s;
    auto clip = s.make("main");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 10);
    struct Case {
        int frame;
        const char* current;
        const char* own;
    };
    const Case cases[] = {{1, "intro", "intro"}, {3, "intro", ""},  {4, "middle", "middle"},
                          {7, "middle", ""},     {8, "end", "end"}, {10, "end", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentLabel(), c.current);
        EXPECT_EQ(clip->currentFrameLabel(), c.own);
    }
    EXPECT_EQ(clip->frameOfLabel("middle"), 4);
    // 0 can mean "not found" because frames count from 1.
    EXPECT_EQ(clip->frameOfLabel("Middle"), 0);  // labels match exactly, case included
}

TEST(Timeline, GotoStepAndPlayLandOnTheRightFrame) {
    struct Case {
        const char* what;
        int from;
        std::function<void(Clip&)> go;
        int frame;
        bool playing;
    };
    const Case cases[] = {
        {"gotoAndStop by frame", 1, [](Clip& c) { c.gotoAndStop(6); }, 6, false},
        {"gotoAndStop by label", 1, [](Clip& c) { c.gotoAndStop("end"); }, 8, false},
        {"gotoAndPlay by frame", 9, [](Clip& c) { c.gotoAndPlay(2); }, 2, true},
        {"gotoAndPlay by label", 1, [](Clip& c) { c.gotoAndPlay("middle"); }, 4, true},
        {"nextFrame", 4, [](Clip& c) { c.nextFrame(); }, 5, false},
        {"nextFrame stays on the last", 10, [](Clip& c) { c.nextFrame(); }, 10, false},
        {"prevFrame", 4, [](Clip& c) { c.prevFrame(); }, 3, false},
        {"prevFrame stays on the first", 1, [](Clip& c) { c.prevFrame(); }, 1, false},
        {"a frame past the end is ignored", 4, [](Clip& c) { c.gotoAndStop(11); }, 4, false},
        {"frame 0 is ignored", 4, [](Clip& c) { c.gotoAndPlay(0); }, 4, false},
        {"an unknown label is ignored", 4, [](Clip& c) { c.gotoAndPlay("nowhere"); }, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        auto clip = s.make("main");
        // Stopping first gives the ignored jumps something to show: gotoAndPlay(0) from frame 4
        // must leave the clip on 4 and also still stopped, so a refused jump does not start it
        // playing.
        clip->gotoAndStop(c.from);
        c.go(*clip);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_EQ(clip->isPlaying(), c.playing);
    }
}

TEST(Timeline, AFrameOrLabelThatIsNotThereWritesOneDebugLineNamingIt) {
    struct Case {
        std::function<void(Clip&)> go;
        const char* named;
    };
    const Case cases[] = {
        {[](Clip& c) { c.gotoAndStop("nowhere"); }, "\"nowhere\""},
        {[](Clip& c) { c.gotoAndPlay("nowhere"); }, "\"nowhere\""},
        {[](Clip& c) { c.gotoAndStop(11); }, "frame 11"},
        {[](Clip& c) { c.gotoAndPlay(-3); }, "frame -3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        Scene s;
        auto clip = s.make("main");
        c.go(*clip);
        // Exactly one line also means that loading the library and making the clip wrote nothing.
        // This has to be an ASSERT, because the checks below read the first line.
        ASSERT_EQ(s.backend.log().lines().size(), 1u);
        EXPECT_NE(s.backend.log().lines()[0].find(c.named), std::string::npos) << s.backend.log().lines()[0];
        EXPECT_NE(s.backend.log().lines()[0].find("main"), std::string::npos);
    }
}

// The first advance shows the frame the clip already stands on, so each list starts with 1 and not
// 2. After that "loop" wraps from 3 to 1, "halting" stays on its stop frame 3, and a clip of a
// single frame stays where it is.
TEST(Timeline, PlayingClipsLoopOrHaltOnTheirStopFrames) {
    struct Case {
        const char* id;
        std::vector<int> shown;  // frame after each displayed frame
    };
    const Case cases[] = {
        {"loop", {1, 2, 3, 1, 2, 3, 1}},
        {"halting", {1, 2, 3, 3, 3, 3}},
        {"kid", {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Scene s;
        auto clip = s.make(c.id, true);
        std::vector<int> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            s.backend.advanceFrames(1);
            shown.push_back(clip->currentFrame());
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(Timeline, ACueRunsEachTimeItsFrameIsEntered) {
    Scene s;
    auto clip = s.make("loop", true);
    int cues = 0;
    clip->setCue(2, [&] { ++cues; });
    s.backend.advanceFrames(7);  // frames 1 2 3 1 2 3 1
    EXPECT_EQ(cues, 2);
    // A jump counts as an entry too, but its cue only waits in the queue. No frame is advanced
    // after it, so the test drains the queue itself.
    clip->gotoAndStop(2);
    s.rt.drainCues();
    EXPECT_EQ(cues, 3);
}

// The cue falls due inside the handler, at gotoAndStop, yet must wait until the handler has
// returned; run on the spot, it would put "cue" first in the log. The test does not drain
// anything, so touchBegin has to run the waiting cue before it returns.
TEST(Timeline, ACueRunsAfterTheHandlerThatMovedTheClip) {
    Scene s;
    auto clip = s.make("main", true);
    std::vector<std::string> log;
    clip->setCue(8, [&] { log.push_back("cue"); });
    s.rt.stage().addListener(events::TouchBegin, Handler::keyed(&log, "go", [&](Event&) {
        clip->gotoAndStop("end");
        log.push_back("handler done");
    }));
    s.rt.touchBegin(1, {5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"handler done", "cue"}));
}

// The visitor's span is frames 3 to 5. Moving within it, forward or back, keeps the instance;
// leaving drops it, and coming back makes another.
TEST(Timeline, ChildrenOfASpanAreMadeOnEntryAndDiscardedOnLeaving) {
    Scene s;
    auto clip = s.make("main");
    struct Case {
        int frame;
        const char* expect;  // "none", "new" (a fresh instance) or "same"
    };
    const Case walk[] = {{1, "none"}, {3, "new"}, {4, "same"}, {3, "same"}, {5, "same"},
                         {6, "none"}, {4, "new"}, {2, "none"}, {5, "new"}};
    // Weak, so that the test does not itself keep a discarded instance alive. A "new" instance is
    // known by the old one having expired, since comparing addresses could mislead when memory is
    // used again.
    std::weak_ptr<DisplayObject> last;  // the last instance seen
    for (const auto& step : walk) {
        SCOPED_TRACE(step.frame);
        clip->gotoAndStop(step.frame);
        // This strong reference ends with each pass of the loop; held any longer, it would keep
        // the instance from expiring at the next step.
        auto visitor = clip->sharedChild("visitor");
        if (std::string(step.expect) == "none") {
            EXPECT_EQ(visitor, nullptr);
            EXPECT_TRUE(last.expired()) << "a discarded instance is let go";
            continue;
        }
        ASSERT_NE(visitor, nullptr);
        if (std::string(step.expect) == "new")
            EXPECT_TRUE(last.expired());
        else
            EXPECT_EQ(visitor, last.lock());
        last = visitor;
    }
}

TEST(Timeline, MotionIsInterpolatedBetweenKeyframesOnATween) {
    Scene s;
    auto clip = s.make("main");
    struct Case {
        int frame;
        double x, rotation, scale, alpha, hopperY;
    };
    // From key 1 to key 5 there are four steps, so frame f is (f - 1) / 4 of the way. Frame 2 is a
    // quarter: x 25, rotation 10, scale 1 + 0.25 and alpha 1 - 0.125. The hopper's keys have no
    // tween, so its y holds 0 and jumps to 80 on frame 5. Frame 9 shows that the last key's values
    // hold, and the return to frame 2 that the values follow from the frame and not from the way
    // there.
    const Case cases[] = {
        {1, 0, 0, 1, 1, 0},          {2, 25, 10, 1.25, 0.875, 0}, {3, 50, 20, 1.5, 0.75, 0},
        {4, 75, 30, 1.75, 0.625, 0}, {5, 100, 40, 2, 0.5, 80},    {9, 100, 40, 2, 0.5, 80},
        {2, 25, 10, 1.25, 0.875, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        clip->gotoAndStop(c.frame);
        auto* mover = clip->childByName("mover");
        ASSERT_NE(mover, nullptr);
        EXPECT_NEAR(mover->x(), c.x, 1e-9);
        EXPECT_NEAR(mover->rotation(), c.rotation, 1e-9);
        EXPECT_NEAR(mover->scaleX(), c.scale, 1e-9);
        EXPECT_NEAR(mover->scaleY(), c.scale, 1e-9);
        EXPECT_NEAR(mover->alpha(), c.alpha, 1e-9);
        EXPECT_NEAR(clip->childByName("hopper")->y(), c.hopperY, 1e-9);
    }
}

TEST(Timeline, CodeThatMovesAChildDetachesItFromTheAuthoredMotion) {
    Scene s;
    auto clip = s.make("main");
    clip->gotoAndStop(2);
    auto* mover = clip->childByName("mover");
    // The authored x on frame 3 would be 50. Once code has set it, the timeline must leave it
    // alone.
    mover->setX(500);
    clip->gotoAndStop(3);
    EXPECT_EQ(mover->x(), 500);
    EXPECT_NEAR(clip->childByName("hopper")->x(), 0, 1e-9);
}

TEST(Timeline, ALayerEnteredAgainStaysBelowChildrenAddedByCode) {
    Scene s;
    auto clip = s.make("main");
    auto extra = make<Container>();
    extra->setName("extra");
    clip->addChild(extra);
    // The visitor first appears on frame 3, after `extra` was added, so simply appending it would
    // put it on top. It has to go in at its layer's place, above the hopper and below `extra`.
    clip->gotoAndStop(3);
    std::vector<std::string> order;
    for (const auto& c : clip->children()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"mover", "hopper", "visitor", "extra"}));
}

TEST(Timeline, ASymbolTakesItsClassOrItsBaseOrAPlainClip) {
    Scene s;
    struct Case {
        const char* id;
        bool classy;
    };
    // "based" names a class that is not registered but has "Classy" as its base, while "plain" has
    // no base to fall back on.
    for (const auto& c : {Case{"classy", true}, Case{"based", true}, Case{"plain", false}}) {
        SCOPED_TRACE(c.id);
        auto clip = s.make(c.id);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(dynamic_cast<Classy*>(clip.get()) != nullptr, c.classy);
    }
    // Asking by class leads to the symbol that declares it, "classy", and not to "based", which
    // only builds on it.
    auto byClass = std::dynamic_pointer_cast<Classy>(s.context->instantiateClass("Classy"));
    ASSERT_NE(byClass, nullptr);
    EXPECT_EQ(byClass->symbolId(), "classy");
}

TEST(Timeline, AClassWiresItselfOnFrameOneEachTimeItIsEntered) {
    Scene s;
    auto clip = std::dynamic_pointer_cast<Classy>(s.make("classy", true));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->sawChildWhenCreated);
    EXPECT_EQ(clip->frameOneCues, 1);
    // The first of these frames shows frame 1 without entering it again. Only the return from 2 to
    // 1 runs the cue, which makes 1 + 1 = 2.
    s.backend.advanceFrames(3);  // frames 1 2 1
    EXPECT_EQ(clip->frameOneCues, 2);
}

TEST(Timeline, AKeyframeGivesItsInstanceTintVisibilityAndMask) {
    Scene s;
    auto clip = s.make("dressed");
    auto* window = clip->childByName("window");
    auto* picture = clip->childByName("picture");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(picture, nullptr);
    // The library gives the mask by name. The clip must resolve it to the sibling's instance in
    // the same clip, and that sibling is then marked as a mask itself.
    EXPECT_EQ(picture->mask(), window);
    EXPECT_TRUE(window->isMask());
    EXPECT_EQ(picture->tint(), Color{0x00FF00});
    EXPECT_FALSE(window->tint());
    EXPECT_FALSE(clip->childByName("ghost")->visible());
    EXPECT_TRUE(picture->visible());
}

TEST(Timeline, PlayingOntoAStopFrameStopsThere) {
    Scene s;
    auto clip = s.make("halting", true);
    // A clip's first displayed frame does not move it, as the looping test shows. With that used
    // up here, the single advance further down carries the clip from 3 to 4.
    s.backend.advanceFrames(1);  // past its first showing
    clip->gotoAndPlay(3);
    EXPECT_FALSE(clip->isPlaying());
    clip->play();  // playing on from a stop frame leaves it
    s.backend.advanceFrames(1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_TRUE(clip->isPlaying());
}
