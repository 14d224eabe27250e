/*
 * Opens the file for a single measurement; a failed open yields nothing.
 */
#include "backends/common/Mp3Length.hpp"

#include "backends/common/Mp3File.hpp"

namespace backends {

std::optional<double> mp3LengthMs(const std::filesystem::path& file) { return Mp3File(file).lengthMs(); }

}  // namespace backends
