/*
 * Reads an MP3 to its end into one buffer, refusing a file that does not open, fails midway or
 * holds no samples.
 */
#include "DecodedSound.hpp"

#include "backends/common/Mp3File.hpp"

namespace soundcheck {

std::optional<DecodedSound> decodeMp3(const std::filesystem::path& file, std::string& error) {
    backends::Mp3File mp3(file);
    if (!mp3.isOpen()) {
        error = mp3.error();
        return std::nullopt;
    }
    DecodedSound out;
    out.rate = mp3.rate();
    out.channels = mp3.channels();
    while (mp3.read(out.samples)) {
    }
    // The loop also ends on a failure, so samples gathered before an error are dropped here.
    if (!mp3.error().empty()) {
        error = mp3.error();
        return std::nullopt;
    }
    if (out.samples.empty()) {
        error = "no audio frames";
        return std::nullopt;
    }
    return out;
}

}  // namespace soundcheck
