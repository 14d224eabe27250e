#pragma once

#include <optional>
#include <string>

namespace engine {
class SoundService;
}

namespace book {

// An actor names its own sound: split at every "_", exactly two parts make
// the file "soundAS/<second part>.mp3"; one part, or three or more, none.
std::optional<std::string> soundFileFromName(const std::string& instanceName);

// Loads the named file afresh and plays it once on a channel of its own,
// outside the sound bank. A name without a sound plays nothing.
void playSoundFromName(engine::SoundService& sounds, const std::string& instanceName);

}  // namespace book
