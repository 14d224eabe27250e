#pragma once

#include <time.h>

namespace engine {

// Processor time this thread has used, in milliseconds: what a piece of
// work costs, with little of what other work on the machine adds to it.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace engine
