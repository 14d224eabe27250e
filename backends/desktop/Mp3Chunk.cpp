#include "backends/desktop/Mp3Chunk.hpp"

#include <vector>

#include "backends/common/Mp3File.hpp"
#include "backends/desktop/MixChunk.hpp"

namespace desktop {

Mix_Chunk* loadMp3Chunk(const std::filesystem::path& file) {
    backends::Mp3File mp3(file);
    if (!mp3.isOpen()) return nullptr;
    std::vector<std::int16_t> samples;
    while (mp3.read(samples)) {
    }
    // What decoded before a fault plays: a cut file plays what it holds.
    return mixChunk(samples.data(), samples.size() * sizeof(std::int16_t), AUDIO_S16SYS, int(mp3.channels()),
                    int(mp3.rate()));
}

}  // namespace desktop
