#include "backends/desktop/Mp3Chunk.hpp"

#include <cstring>
#include <vector>

#include "backends/common/Mp3File.hpp"

namespace desktop {

Mix_Chunk* loadMp3Chunk(const std::filesystem::path& file) {
    backends::Mp3File mp3(file);
    if (!mp3.isOpen()) return nullptr;
    std::vector<std::int16_t> samples;
    while (mp3.read(samples)) {
    }
    // What decoded before a fault plays: a cut file plays what it holds.
    if (samples.empty()) return nullptr;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(mp3.channels()), int(mp3.rate()), format, Uint8(channels), rate) <
        0)
        return nullptr;
    const size_t bytes = samples.size() * sizeof(std::int16_t);
    cvt.len = int(bytes);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(bytes * size_t(cvt.len_mult)));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, samples.data(), bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, Uint32(cvt.needed ? cvt.len_cvt : cvt.len));
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
    return chunk;
}

}  // namespace desktop
