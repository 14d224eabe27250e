#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace backends {

// Mono samples in [-1, 1] as an Ogg Vorbis stream, of a quality fit for a
// voice; empty when the encoder refuses them.
std::vector<unsigned char> encodeVorbis(const std::vector<float>& samples, int sampleRate);

// The playing time of an Ogg Vorbis file in milliseconds, or nothing when the
// file is missing or is not one.
std::optional<double> vorbisLengthMs(const std::filesystem::path& file);

// The file's samples, mixed to mono, and its rate; nothing when it is not an
// Ogg Vorbis file.
struct VorbisSamples {
    std::vector<float> samples;
    int sampleRate = 0;
};
std::optional<VorbisSamples> decodeVorbis(const std::filesystem::path& file);

}  // namespace backends
