#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ThreadClock.hpp"

namespace bench {

// Median cost of one call: processor time of this thread, which others
// sharing the machine barely disturb, and wall time beside it.
struct Cost {
    double cpuMs = 0;
    double wallMs = 0;
};

using engine::threadCpuMs;

inline double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Median cost of one call of each of `fns`, taken in turns so that whatever
// else the machine does weighs on all of them alike; after a warm-up.
inline std::vector<Cost> measureInTurns(const std::vector<std::function<void()>>& fns, int runs = 120,
                                        int warmup = 5) {
    for (int i = 0; i < warmup; ++i)
        for (const auto& fn : fns) fn();
    std::vector<std::vector<double>> cpu(fns.size()), wall(fns.size());
    for (int i = 0; i < runs; ++i) {
        for (size_t f = 0; f < fns.size(); ++f) {
            double c0 = threadCpuMs();
            auto t0 = std::chrono::steady_clock::now();
            fns[f]();
            auto t1 = std::chrono::steady_clock::now();
            cpu[f].push_back(threadCpuMs() - c0);
            wall[f].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
    }
    std::vector<Cost> costs;
    for (size_t f = 0; f < fns.size(); ++f) costs.push_back({median(cpu[f]), median(wall[f])});
    return costs;
}

inline Cost measure(const std::function<void()>& fn, int runs = 120, int warmup = 5) {
    return measureInTurns({fn}, runs, warmup)[0];
}

// Median wall time of one call of `fn` in milliseconds, for work that waits
// on more than this thread.
inline double medianMs(const std::function<void()>& fn, int runs = 60, int warmup = 5) {
    return measureInTurns({fn}, runs, warmup)[0].wallMs;
}

// One result line: the cost, the goal and how the cost compares with it.
inline void report(const std::string& what, const Cost& cost, double goalMs) {
    std::printf("%-52s %8.3f ms cpu (%8.3f wall)   goal <= %5.2f ms   %5.2fx of goal  %s\n", what.c_str(),
                cost.cpuMs, cost.wallMs, goalMs, cost.cpuMs / goalMs, cost.cpuMs <= goalMs ? "ok" : "OVER");
}

// A cost measured by the caller.
inline void report(const std::string& what, double ms, double goalMs) {
    std::printf("%-52s %8.3f ms                         goal <= %5.2f ms   %5.2fx of goal  %s\n", what.c_str(), ms,
                goalMs, ms / goalMs, ms <= goalMs ? "ok" : "OVER");
}

// A ratio of two costs that should stay within `tolerance` of one.
inline void ratio(const std::string& what, double a, double b, double tolerance) {
    double r = a / b;
    bool ok = r >= 1 - tolerance && r <= 1 + tolerance;
    std::printf("%-52s %8.3f                         goal %4.2f to %4.2f              %s\n", what.c_str(), r,
                1 - tolerance, 1 + tolerance, ok ? "ok" : "OVER");
}

}  // namespace bench
