#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Timer;

// Running timers ordered by due time; ties fire in the order they were started.
class Scheduler {
public:
    std::int64_t now() const { return now_; }
    void setNow(std::int64_t micros) { now_ = micros; }

    void add(std::shared_ptr<Timer> timer);
    void remove(const Timer* timer);
    // Due time of the earliest running timer, or -1.
    std::int64_t nextDue() const;
    // Fires the earliest timer if it is due at or before `limit`; false if none is.
    bool fireNext(std::int64_t limit);
    bool empty() const { return entries_.empty(); }
    // Stops every timer, which lets go of the handlers' owners each one keeps
    // alive while it runs (a page holding its own running timer is a cycle).
    void stopAll();

private:
    struct Entry {
        std::shared_ptr<Timer> timer;
        std::uint64_t order;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
    std::int64_t now_ = 0;
};

}  // namespace engine
