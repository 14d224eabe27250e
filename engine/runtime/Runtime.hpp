#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/display/Stage.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/input/InputRouter.hpp"
#include "engine/services/Platform.hpp"
#include "engine/time/Scheduler.hpp"
#include "engine/time/TweenList.hpp"
#include "engine/timeline/Player.hpp"

namespace engine {

class Clip;

struct RuntimeConfig {
    int stageWidth = 1280;
    int stageHeight = 800;
    int frameRate = 30;
};

// The one thread of the application: a clock, the display list, timers,
// tweens, touches and the services of a backend.
//
// Everything runs one thing at a time, each to its end, in this order:
// work posted by services (loads, sound ends, answers) as soon as it arrives;
// timers at their due time, earliest first (before a frame due at the same
// time); and each displayed frame, which
//   1. advances every playing clip by one frame, parents before children
//      (clips made since the previous frame show their first frame first),
//   2. runs the cues of the frames entered,
//   3. steps the tweens,
//   4. sends "enterFrame" to every object on the stage that listens for it,
//      in display-list order.
// Touches and keys from the backend are handled as they arrive. Cues queued
// by any of these run right after it, before the next thing.
class Runtime : public Player {
public:
    Runtime(RuntimeConfig config, Platform platform);
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of this process, or nullptr.
    static Runtime* current();

    const RuntimeConfig& config() const { return config_; }
    Stage& stage() override { return *stage_; }
    Scheduler& scheduler() override { return scheduler_; }
    TweenList& tweens() override { return tweens_; }
    InputRouter& input() override { return input_; }
    Platform& platform() override { return platform_; }
    // Application-level events: "deactivate", "activate", "keyDown".
    EventDispatcher& application() override { return application_; }

    std::int64_t nowMicros() const { return scheduler_.now(); }
    double nowMs() const { return double(scheduler_.now()) / 1000.0; }
    long framesShown() const override { return framesShown_; }
    std::int64_t nextFrameMicros() const;

    // Thread-safe: runs `task` on the application thread, in posting order.
    void post(std::function<void()> task);
    // Runs `task` on the application thread at a time on this runtime's clock.
    void runAt(std::int64_t micros, std::function<void()> task);

    // Runs everything due up to `micros`; returns the number of frames shown.
    int advanceTo(std::int64_t micros);
    // One displayed frame, without moving the clock (see the class comment).
    void stepFrame();

    void touchBegin(int id, Point stagePoint);
    void touchMove(int id, Point stagePoint);
    void touchEnd(int id, Point stagePoint);
    // The system took the touch away (see InputRouter::touchCancel).
    void touchCancel(int id);
    // True when a handler kept the key from its default action.
    bool keyDown(KeyEvent::Key key);
    void deactivate();
    void activate();
    void exit() override;
    bool exitRequested() const { return exitRequested_; }

    void queueCue(std::shared_ptr<Clip> clip, int frame) override;
    void drainCues() override;
    void runPosted();

    void log(const std::string& line) override;

private:
    void advanceClips(DisplayObject& o);
    void collectEnterFrame(DisplayObject& o, std::vector<std::shared_ptr<DisplayObject>>& out);

    RuntimeConfig config_;
    Platform platform_;
    std::shared_ptr<Stage> stage_;
    Scheduler scheduler_;
    TweenList tweens_;
    InputRouter input_;
    EventDispatcher application_;
    long framesShown_ = 0;
    bool exitRequested_ = false;
    bool drainingCues_ = false;
    std::deque<std::pair<std::weak_ptr<Clip>, int>> cues_;
    std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;
    std::vector<std::shared_ptr<class Timer>> atTasks_;
    Runtime* previous_;
};

}  // namespace engine
