#pragma once

#include <filesystem>
#include <optional>

namespace backends {

// The playing time of an MP3 file in milliseconds, or nothing when the file
// is missing or does not decode.
std::optional<double> mp3LengthMs(const std::filesystem::path& file);

}  // namespace backends
