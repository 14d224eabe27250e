#pragma once

#include <filesystem>
#include <optional>

namespace backends {

// The playing time of a sound file, by its kind (".ogg" or MP3).
std::optional<double> soundLengthMs(const std::filesystem::path& file);

}  // namespace backends
