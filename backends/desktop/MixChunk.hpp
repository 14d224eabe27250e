#pragma once

#include <SDL_mixer.h>

#include <cstddef>

namespace desktop {

// Decoded samples converted to the open mixer's format, as a chunk that owns
// its samples; null when they cannot be converted.
Mix_Chunk* mixChunk(const void* samples, std::size_t bytes, SDL_AudioFormat format, int channels, int rate);

}  // namespace desktop
