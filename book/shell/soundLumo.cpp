#include "book/shell/soundLumo.hpp"

#include <utility>

namespace book {

void soundLumo::setUp() {
    if (onglets) return;
    if (sounds_) onglets = sounds_->load("AS/soundAS/MAIN/onglets.mp3");
}

void soundLumo::reset(std::shared_ptr<engine::SoundService> sounds) {
    sounds_ = std::move(sounds);
    onglets.reset();
    stoponglets.reset();
}

void soundLumo::playonglets() {
    setUp();
    if (sounds_ && onglets) stoponglets = sounds_->play(onglets, 1.0, 0);
}

}  // namespace book
