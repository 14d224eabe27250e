#pragma once

#include <SDL_mixer.h>

#include <filesystem>

namespace desktop {

// The sound of an Ogg Vorbis file (a family's reading) decoded whole and
// converted to the open mixer's format, or null when it gives no sound.
Mix_Chunk* loadVorbisChunk(const std::filesystem::path& file);

}  // namespace desktop
