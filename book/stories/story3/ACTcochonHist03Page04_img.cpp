/*
 * Ties sounds and stops to frames of the pig's clip: a hit from frame 2 ends at 39, back at rest
 * on 1, while a jump past 39 plays on to 77.
 */
#include "book/stories/story3/ACTcochonHist03Page04_img.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story3 {

void ACTcochonHist03Page04_img::onCreated() {
    setCue(1, [this] { stop(); });
    setCue(25, [] { soundLumoV06::playpommeHit(); });
    setCue(39, [this] {
        gotoAndStop(1);
        soundLumoV06::playmouhahaha();
    });
    setCue(64, [] { soundLumoV06::playpommeHit(); });
    setCue(73, [] { soundLumoV06::playposerObjet(); });
    setCue(77, [this] { stop(); });
}

}  // namespace book::story3
