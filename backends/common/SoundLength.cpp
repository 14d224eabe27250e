/*
 * Chooses the reader by extension alone: exactly ".ogg" goes to Vorbis, all else, even ".OGG", to
 * MP3.
 */
#include "backends/common/SoundLength.hpp"

#include "backends/common/Mp3Length.hpp"
#include "backends/common/VorbisFile.hpp"

namespace backends {

std::optional<double> soundLengthMs(const std::filesystem::path& file) {
    if (file.extension() == ".ogg") return vorbisLengthMs(file);
    return mp3LengthMs(file);
}

}  // namespace backends
