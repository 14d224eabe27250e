#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soundcheck {

// An MP3 file decoded whole, encoder delay and padding removed, so that the
// first sample is the first sound the player would play.
struct DecodedSound {
    long rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved when channels > 1
};

// The decoded file, or nothing with `error` saying why.
std::optional<DecodedSound> decodeMp3(const std::filesystem::path& file, std::string& error);

}  // namespace soundcheck
