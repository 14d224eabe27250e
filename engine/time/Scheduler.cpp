/*
 * Keeps running timers in an unsorted list and searches it for the earliest one, moving the clock
 * to that timer's due time as it fires.
 */
#include "engine/time/Scheduler.hpp"

#include <algorithm>

#include "engine/time/Timer.hpp"

namespace engine {

void Scheduler::add(std::shared_ptr<Timer> timer) {
    // A timer has at most one entry; adding it again gives it a new place among ties.
    remove(timer.get());
    entries_.push_back({std::move(timer), nextOrder_++});
}

void Scheduler::remove(const Timer* timer) {
    std::erase_if(entries_, [timer](const Entry& e) { return e.timer.get() == timer; });
}

std::int64_t Scheduler::nextDue() const {
    std::int64_t best = -1;
    for (const auto& e : entries_)
        if (best < 0 || e.timer->dueMicros() < best) best = e.timer->dueMicros();
    return best;
}

bool Scheduler::fireNext(std::int64_t limit) {
    auto best = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->timer->dueMicros() > limit) continue;
        if (best == entries_.end() || it->timer->dueMicros() < best->timer->dueMicros() ||
            (it->timer->dueMicros() == best->timer->dueMicros() && it->order < best->order))
            best = it;
    }
    if (best == entries_.end()) return false;
    auto timer = best->timer;
    std::int64_t due = timer->dueMicros();
    // The entry goes before firing, because Timer::fire may add the same timer again.
    entries_.erase(best);
    // An overdue timer fires at the present time; the clock does not go back.
    if (due > now_) now_ = due;
    timer->fire(now_);
    return true;
}

void Scheduler::stopAll() {
    // Iterates over a copy, since Timer::stop removes its entry from entries_.
    auto running = entries_;
    for (auto& e : running) e.timer->stop();
    entries_.clear();
}

}  // namespace engine
