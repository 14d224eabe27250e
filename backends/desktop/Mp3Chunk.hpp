#pragma once

#include <SDL_mixer.h>

#include <filesystem>

namespace desktop {

// The sound of an MP3 file decoded whole and converted to the open mixer's
// format, or null when the file gives no sound. The book's own decoder does
// it, quietly: a damaged file is a silent sound, not a page of warnings.
Mix_Chunk* loadMp3Chunk(const std::filesystem::path& file);

}  // namespace desktop
