#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/events/EventDispatcher.hpp"

namespace engine {

class Scheduler;

// A millisecond timer: one-shot (repeatCount 1), counted (n) or endless (0).
// Each tick sends "timer"; the last tick of a counted timer also sends
// "timerComplete" and stops it.
//
// - Starting a running timer does nothing.
// - Starting a timer that has completed runs it again from a count of zero,
//   for its full delay.
// - A stopped counted timer keeps its count; started again it goes on
//   counting, each tick a full delay after the start.
// - While it runs, the timer keeps itself and the owners of its handlers
//   alive, so a completion still arrives after the page that started it is
//   gone.
//
//     timer = Timer::create(1500, 1);  // once, in a second and a half
//     timer->addListener(events::TimerComplete, this, &Page::onLate);
//     timer->start(player()->scheduler());
class Timer : public EventDispatcher, public std::enable_shared_from_this<Timer> {
public:
    Timer(double delayMs, int repeatCount);
    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0) {
        return std::make_shared<Timer>(delayMs, repeatCount);
    }
    ~Timer() override;

    // Runs on `scheduler`'s clock, which then steps it until it stops.
    void start(Scheduler& scheduler);
    void stop();
    // Stops and sets the count back to zero.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeatCount_; }
    double delay() const { return delayMs_; }

    // Used by the scheduler.
    std::int64_t dueMicros() const { return due_; }
    void fire(std::int64_t now);

private:
    double delayMs_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    std::int64_t due_ = 0;
    Scheduler* scheduler_ = nullptr;
    std::uint64_t generation_ = 0;
    std::vector<std::shared_ptr<const void>> pinned_;
    friend class Scheduler;
};

}  // namespace engine
