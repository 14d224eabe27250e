/*
 * Cues on four frames steer the clip: stop on 1, splash on 6, return from 41, splash on 84.
 */
#include "book/stories/story2/ACTlapinHist02Page01.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story2 {

void ACTlapinHist02Page01::onCreated() {
    setCue(1, [this] { stop(); });
    setCue(6, [] { soundLumoV06::playsplash(); });
    setCue(41, [this] { gotoAndStop(1); });
    setCue(84, [] { soundLumoV06::playsplash(); });
}

}  // namespace book::story2
