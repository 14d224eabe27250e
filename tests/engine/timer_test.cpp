/*
 * Checks when a Timer ticks and completes, what it counts and whether it is running, all against a
 * virtual clock. A timer runs on the scheduler passed to start, and time moves only when a test
 * advances the headless backend, so most times can be compared exactly. TimerTrace notes the clock
 * at each event, and a table of scripts drives start, stop and reset through it. The remaining
 * tests cover order against frames, ownership of the handler's object, delays of zero or less and
 * a restart from within a completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/time/Timer.hpp"

using namespace engine;

namespace {

// Records when a timer ticked and completed, in ms on the virtual clock.
struct TimerTrace {
    std::vector<double> ticks;
    std::vector<double> completes;

    // Handlers are keyed by this trace and a name, so watching the same timer again adds no second
    // record; the test that watches in every frame relies on it. The handlers keep the addresses
    // of the trace and the runtime, so both must live as long as the timer can fire.
    void watch(Timer& t, Runtime& rt) {
        t.addListener(events::TimerTick, Handler::keyed(this, "tick", [this, &rt](Event&) { ticks.push_back(rt.nowMs()); }));
        t.addListener(events::TimerComplete,
                      Handler::keyed(this, "done", [this, &rt](Event&) { completes.push_back(rt.nowMs()); }));
    }
};

enum class Op { Start, Stop, Reset };

struct Step {
    // Time on the clock, not a pause since the step before, so a script's steps must be in rising
    // order.
    double atMs;
    Op op;
};

struct TimerCase {
    const char* rule;
    // 0 means endless.
    int repeatCount;
    std::vector<Step> script;
    std::vector<double> ticks;
    std::vector<double> completes;
    // The count at the end, not a total over all runs: a one-shot that ran twice ends with 1, as a
    // start after completion counts from zero.
    int count;
    bool running;
};

}  // namespace

TEST(Timer, FollowsItsRulesForStartStopAndReset) {
    // The delay is 100 ms throughout, and a start always waits for a whole one. Stopped at 250 and
    // started at 320, the counted timer loses the 50 ms it had waited, keeps its two ticks and
    // completes with the third at 420. With a reset instead of the stop it needs three more ticks,
    // at 420, 520 and 620.
    const TimerCase cases[] = {
        {"one-shot ticks once and completes", 1, {{0, Op::Start}}, {100}, {100}, 1, false},
        {"counted completes on its last tick", 3, {{0, Op::Start}}, {100, 200, 300}, {300}, 3, false},
        {"endless never completes", 0, {{0, Op::Start}}, {100, 200, 300, 400}, {}, 4, true},
        {"starting a running timer does nothing", 1, {{0, Op::Start}, {60, Op::Start}}, {100}, {100}, 1, false},
        {"a completed one-shot runs again for its full delay", 1, {{0, Op::Start}, {250, Op::Start}},
         {100, 350}, {100, 350}, 1, false},
        {"a completed counted timer counts again from zero", 2, {{0, Op::Start}, {250, Op::Start}},
         {100, 200, 350, 450}, {200, 450}, 2, false},
        {"a stopped counted timer keeps its count", 3, {{0, Op::Start}, {250, Op::Stop}, {320, Op::Start}},
         {100, 200, 420}, {420}, 3, false},
        {"a stopped timer does not tick", 0, {{0, Op::Start}, {150, Op::Stop}}, {100}, {}, 1, false},
        {"reset stops and counts from zero again", 3, {{0, Op::Start}, {250, Op::Reset}, {320, Op::Start}},
         {100, 200, 420, 520, 620}, {620}, 3, false},
        {"reset before a tick loses nothing but time", 2, {{0, Op::Start}, {50, Op::Reset}, {60, Op::Start}},
         {160, 260}, {260}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        headless::HeadlessBackend backend{headless::HeadlessOptions{}};
        auto& rt = backend.runtime();
        auto timer = Timer::create(100, c.repeatCount);
        TimerTrace trace;
        trace.watch(*timer, rt);
        for (const auto& step : c.script) {
            // Ticks that fall due before the step's time fire here, ahead of its operation.
            backend.advanceMs(step.atMs - backend.nowMs());
            switch (step.op) {
            case Op::Start: timer->start(rt.scheduler()); break;
            case Op::Stop: timer->stop(); break;
            case Op::Reset: timer->reset(); break;
            }
        }
        // Long enough for the slowest script, 320 + 450 = 770 against a last tick at 620, and
        // short enough that the endless timer started at 0 stops at four ticks, before the one due
        // at 500.
        backend.advanceMs(450);
        EXPECT_EQ(trace.ticks, c.ticks);
        EXPECT_EQ(trace.completes, c.completes);
        EXPECT_EQ(timer->running(), c.running);
        EXPECT_EQ(timer->currentCount(), c.count);
    }
}

TEST(Timer, AStartInEveryFrameGivesOneCompletionOneDelayAfterTheFirst) {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    auto& rt = backend.runtime();
    auto timer = Timer::create(200, 1);
    TimerTrace trace;
    auto checker = make<Container>();
    rt.stage().addChild(checker);
    // A per-frame check that registers the completion handler and starts the
    // timer on every frame, as pages do while their puzzle's condition holds.
    checker->addListener(events::EnterFrame, Handler::keyed(checker.get(), "check", [&](Event&) {
        trace.watch(*timer, rt);
        timer->start(rt.scheduler());
    }));
    // Starts made while the timer runs do not push its end back. After completion a later frame
    // starts it anew, but that run would end at about 433 ms at the earliest, so only one
    // completion fits in 380.
    backend.advanceMs(380);
    ASSERT_EQ(trace.completes.size(), 1u);
    // The first frame is shown at 1000/30 ms.
    EXPECT_NEAR(trace.completes[0], 1000.0 / 30 + 200, 0.01);
}

TEST(Timer, FiresBeforeAFrameDueAtTheSameTimeAndTiesInStartOrder) {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    auto& rt = backend.runtime();
    std::vector<std::string> log;
    auto frames = make<Container>();
    rt.stage().addChild(frames);
    frames->addListener(events::EnterFrame, Handler::keyed(&log, "frame", [&](Event&) { log.push_back("frame"); }));
    // The third frame at 30 fps is due at exactly 100 ms.
    auto late = Timer::create(50, 1);
    auto first = Timer::create(100, 1);
    auto second = Timer::create(100, 1);
    first->addListener(events::TimerComplete, Handler::keyed(&log, "first", [&](Event&) { log.push_back("first"); }));
    second->addListener(events::TimerComplete,
                        Handler::keyed(&log, "second", [&](Event&) { log.push_back("second"); }));
    late->addListener(events::TimerComplete, Handler::keyed(&log, "late", [&](Event&) { log.push_back("late"); }));
    // `late` was created before these two but is started after them, so the expected order can
    // come only from the order of starting.
    first->start(rt.scheduler());
    second->start(rt.scheduler());
    backend.advanceMs(50);
    late->start(rt.scheduler());  // due at 100 ms too, but started last
    backend.advanceMs(50);
    // The first two frames fall at about 33 and 67 ms. At 100 ms all three timers go ahead of the
    // third frame.
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "frame", "first", "second", "late", "frame"}));
}

namespace {

// A page-like owner of a timer whose completion handler is a member.
struct Owner : std::enable_shared_from_this<Owner> {
    explicit Owner(int* counter) : completions(counter) {}
    // Points outside the owner, because the count is read after the owner is gone.
    int* completions;
    std::shared_ptr<Timer> timer = Timer::create(500, 1);
    void onComplete(Event&) { ++*completions; }
};

}  // namespace

TEST(Timer, ARunningTimerKeepsItsHandlersOwnerUntilItCompletes) {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    int completions = 0;
    auto owner = std::make_shared<Owner>(&completions);
    owner->timer->addListener(events::TimerComplete, owner.get(), &Owner::onComplete);
    owner->timer->start(backend.runtime().scheduler());
    std::weak_ptr<Owner> watch = owner;
    // From here the test has only a weak reference, and the timer is itself a member of the owner.
    // The running timer must therefore keep the owner alive, and let go at its completion at 500
    // ms, or the two would hold each other for good.
    owner.reset();
    EXPECT_FALSE(watch.expired());
    backend.advanceMs(600);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(watch.expired());
}

// Ticks without any time between them would keep advanceMs from ever reaching its end. The upper
// limit allows one tick per millisecond over 100 ms, plus one at the start.
TEST(Timer, AnEndlessTimerWithoutDelayDoesNotStallTheClock) {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    for (double delay : {0.0, -5.0}) {
        SCOPED_TRACE(delay);
        auto timer = Timer::create(delay, 0);
        int ticks = 0;
        timer->addListener(events::TimerTick, Handler::keyed(&ticks, "tick", [&](Event&) { ++ticks; }));
        timer->start(backend.runtime().scheduler());
        backend.advanceMs(100);
        // The backend serves both passes, so a timer left running would go on into the next one
        // and count into a `ticks` that no longer exists.
        timer->stop();
        EXPECT_GT(ticks, 0);
        EXPECT_LE(ticks, 101);
    }
}

TEST(Timer, AOneShotStartedAgainFromItsOwnCompletionRunsAgain) {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    auto timer = Timer::create(100, 1);
    TimerTrace trace;
    trace.watch(*timer, backend.runtime());
    timer->addListener(events::TimerComplete, Handler::keyed(&trace, "again", [&](Event&) {
        // The trace was registered first, so this completion is already in its list: the timer
        // starts again at sizes 1 and 2, but not at 3. It also has to count as finished before its
        // completion handlers run, since starting a running timer does nothing.
        if (trace.completes.size() < 3) timer->start(backend.runtime().scheduler());
    }));
    timer->start(backend.runtime().scheduler());
    // Leaves time for far more than three runs, so the lists below also show that the third was
    // the last.
    backend.advanceMs(1000);
    EXPECT_EQ(trace.ticks, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(trace.completes, (std::vector<double>{100, 200, 300}));
    EXPECT_FALSE(timer->running());
}
