/*
 * Random numbers drawn from one seeded engine; each throw moves it on, so results depend on the
 * order of calls as well as the seed.
 */
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace play {

// The monkeys' chance: the same seed throws the same.
struct Dice {
    explicit Dice(std::uint64_t seed) : engine(seed) {}

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(engine); }
    // Both ends can come up.
    int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(engine); }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        // `items` must not be empty.
        return items[static_cast<size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }

    std::mt19937_64 engine;
};

}  // namespace play
