#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Median wall time of one call of `fn` in milliseconds, after a warm-up.
inline double medianMs(const std::function<void()>& fn, int runs = 60, int warmup = 5) {
    for (int i = 0; i < warmup; ++i) fn();
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        fn();
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
    return ms[static_cast<size_t>(runs / 2)];
}

// One result line: the cost, the goal and how the cost compares with it.
inline void report(const std::string& what, double ms, double goalMs) {
    std::printf("%-58s %9.3f ms   goal <= %6.2f ms   %5.2fx of goal  %s\n", what.c_str(), ms, goalMs,
                ms / goalMs, ms <= goalMs ? "ok" : "OVER");
}

inline void ratio(const std::string& what, double a, double b, double goal) {
    double r = a / b;
    std::printf("%-58s %9.3f      goal <= %6.2f        %s\n", what.c_str(), r, goal, r <= goal ? "ok" : "OVER");
}

}  // namespace bench
