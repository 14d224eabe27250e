/*
 * Loads one interface sound on its first play, from the service given to reset, and stays silent
 * once that service is gone.
 */
#include "book/shell/soundLumo.hpp"

namespace book {

void soundLumo::setUp() {
    if (onglets) return;
    if (auto sounds = sounds_.lock()) onglets = sounds->load("AS/soundAS/MAIN/onglets.mp3");
}

void soundLumo::reset(const std::shared_ptr<engine::SoundService>& sounds) {
    sounds_ = sounds;
    onglets.reset();
    stoponglets.reset();
}

void soundLumo::playonglets() {
    setUp();
    if (auto sounds = sounds_.lock(); sounds && onglets) stoponglets = sounds->play(onglets, 1.0, 0);
}

}  // namespace book
