/*
 * Hangs sounds and stops on frames of the bridge's timeline, so playing it from frame 2 needs no
 * further control.
 */
#include "book/stories/story5/ACTpontHist05Page03.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story5 {

void ACTpontHist05Page03::onCreated() {
    setCue(1, [this] { stop(); });
    for (int frame : chainFrames) setCue(frame, [] { soundLumoV06::playchaine(); });
    setCue(landingFrame, [] { soundLumoV06::playpontTombe(); });
    setCue(downFrame, [this] { stop(); });
}

}  // namespace book::story5
