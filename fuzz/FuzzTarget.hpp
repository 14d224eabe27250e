#pragma once

#include <cstddef>
#include <cstdint>

// The one entry point of a fuzz target: libFuzzer calls it with each input
// it makes; without libFuzzer, ReplayMain calls it with each file it is given.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
