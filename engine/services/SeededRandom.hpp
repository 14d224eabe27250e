#pragma once

#include <cstdint>
#include <random>

#include "engine/services/Platform.hpp"

namespace engine {

// Uniform numbers in [0, 1) from a seed, the same sequence for the same seed.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override { return std::generate_canonical<double, 53>(engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
