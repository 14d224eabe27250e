/*
 * Copies samples into a buffer, converts them in place to the mixer's format and wraps that buffer
 * as a chunk.
 */
#include "backends/desktop/MixChunk.hpp"

#include <cstring>

namespace desktop {

Mix_Chunk* mixChunk(const void* samples, std::size_t bytes, SDL_AudioFormat format, int channels, int rate) {
    if (bytes == 0) return nullptr;
    int mixRate = 0, mixChannels = 0;
    Uint16 mixFormat = 0;
    if (!Mix_QuerySpec(&mixRate, &mixFormat, &mixChannels)) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, Uint8(channels), rate, mixFormat, Uint8(mixChannels), mixRate) < 0)
        return nullptr;
    cvt.len = int(bytes);
    // The conversion can outgrow its input on the way, so the buffer is len_mult times as long.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(bytes * size_t(cvt.len_mult)));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, samples, bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    // Wraps the buffer without copying it; len_cvt is set only when a conversion ran.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, Uint32(cvt.needed ? cvt.len_cvt : cvt.len));
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
    return chunk;
}

}  // namespace desktop
