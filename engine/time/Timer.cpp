#include "engine/time/Timer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/time/Scheduler.hpp"

namespace engine {

Timer::Timer(double delayMs, int repeatCount) : delayMs_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() = default;

void Timer::start(Scheduler& scheduler) {
    if (running_) return;
    scheduler_ = &scheduler;
    if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
    running_ = true;
    due_ = scheduler.now() + static_cast<std::int64_t>(std::llround(delayMs_ * 1000.0));
    pinned_ = handlerOwners();
    scheduler.add(shared_from_this());
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    scheduler_->remove(this);
    pinned_.clear();
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::fire(std::int64_t now) {
    auto keep = shared_from_this();
    auto owners = pinned_;  // handlers may stop the timer and drop the pins
    ++count_;
    bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    if (last) {
        running_ = false;
        pinned_.clear();
    } else {
        // At most one tick a millisecond, so a delay of zero cannot hold the clock still.
        due_ = now + std::max<std::int64_t>(1000, std::llround(delayMs_ * 1000.0));
        scheduler_->add(keep);
    }
    Event tick(events::TimerTick);
    dispatch(tick);
    if (last) {
        Event done(events::TimerComplete);
        dispatch(done);
    }
}

}  // namespace engine
