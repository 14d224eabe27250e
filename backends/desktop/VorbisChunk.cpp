/*
 * Decodes a whole Vorbis file to float samples and passes them to mixChunk as one channel at the
 * file's own rate; undecodable files give null.
 */
#include "backends/desktop/VorbisChunk.hpp"

#include "backends/common/VorbisFile.hpp"
#include "backends/desktop/MixChunk.hpp"

namespace desktop {

Mix_Chunk* loadVorbisChunk(const std::filesystem::path& file) {
    auto decoded = backends::decodeVorbis(file);
    if (!decoded) return nullptr;
    return mixChunk(decoded->samples.data(), decoded->samples.size() * sizeof(float), AUDIO_F32SYS, 1,
                    decoded->sampleRate);
}

}  // namespace desktop
