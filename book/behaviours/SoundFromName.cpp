/*
 * Turns an actor's instance name into a sound path and plays it: "ACT_dog" gives
 * "soundAS/dog.mp3", while "dog" or "a_b_c" gives nothing and never reaches the sound service.
 */
#include "book/behaviours/SoundFromName.hpp"

#include <algorithm>

#include "engine/services/Sound.hpp"

namespace book {

std::optional<std::string> soundFileFromName(const std::string& instanceName) {
    if (std::count(instanceName.begin(), instanceName.end(), '_') != 1) return std::nullopt;
    return "soundAS/" + instanceName.substr(instanceName.find('_') + 1) + ".mp3";
}

void playSoundFromName(engine::SoundService& sounds, const std::string& instanceName) {
    auto file = soundFileFromName(instanceName);
    if (!file) return;
    sounds.play(sounds.load(*file), 1.0, 0);
}

}  // namespace book
