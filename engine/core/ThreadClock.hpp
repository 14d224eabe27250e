#pragma once

#include <time.h>

namespace engine {

// Processor time this thread has used, in milliseconds: what a piece of
// work costs, with little of what other work on the machine adds to it.
// A browser page keeps no such clock (it would read 0): there the book runs
// on the page's only thread and its monotonic clock, the browser's
// performance.now(), is the nearest honest measure.
inline double threadCpuMs() {
#ifdef __EMSCRIPTEN__
    constexpr clockid_t kClock = CLOCK_MONOTONIC;
#else
    constexpr clockid_t kClock = CLOCK_THREAD_CPUTIME_ID;
#endif
    timespec t{};
    clock_gettime(kClock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace engine
