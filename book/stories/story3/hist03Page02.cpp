/*
 * Solves the page with a single touch on the ghost, spread over two steps. The touch hides the
 * ghost, starts the fox's animation and a short timer; when that timer completes, the win timer
 * starts and the fox is heard laughing. The reveal then sets the final faces and shows the fallen
 * sheet.
 */
#include "book/stories/story3/hist03Page02.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story3 {

namespace events = engine::events;

hist03Page02::hist03Page02()
    : StoryPage({.story = 3, .page = 2, .delayMs = 1800, .waitingGlintOn = {"ACTFantomeHist03Page02"}}) {}

void hist03Page02::setUpPuzzle() {
    // One run of 900 ms. It is made here but gets its listener and its start only from the touch.
    timerEnleveDrap = engine::Timer::create(900, 1);
    ACTyeuxLapinHist03Page02.hide();
    ACTlapin02Hist03Page02_lapinRire.hide();
    ACTrenardHist03Page02_renardRire.hide();
    ACTdrapHist03Page02_neige.hide();
    if (auto* ghost = ACTFantomeHist03Page02.get())
        ghost->addListener(events::TouchBegin, this, &hist03Page02::onTouchFantome);
}

// Hidden, the ghost takes no further touches: one touch is the whole puzzle.
void hist03Page02::onTouchFantome(engine::TouchEvent&) {
    timerEnleveDrap->addListener(events::TimerComplete, this, &hist03Page02::timerEnleveDrapComplete);
    timerEnleveDrap->start(player()->scheduler());
    soundLumoV06::playenleveDrap();
    ACTFantome02Hist03Page02_img.hide();
    ACTFantomeHist03Page02.hide();
    ACTyeuxRenardHist03Page02.hide();
    ACTrenardHist03Page02_img.gotoAndPlay(2);
}

void hist03Page02::timerEnleveDrapComplete() {
    // The win timer waits for this moment, so the whole ending comes 0.9 s later than the touch
    // itself.
    startTimerStarWin();
    soundLumoV06::playrenardRire();
}

void hist03Page02::reveal() {
    if (auto* rabbit = ACTlapin02Hist03Page02_img.clip()) rabbit->gotoAndStop("lapinPasPeur");
    ACTyeuxLapinHist03Page02.show();
    ACTlapin02Hist03Page02_lapinRire.show();
    // The laughing face was hidden at set-up and takes the place of the sad one, which goes in the
    // same step.
    ACTlapin02Hist03Page02_lapinTriste.hide();
    ACTrenardHist03Page02_renardRire.show();
    ACTdrapHist03Page02_neige.show();
}

}  // namespace book::story3
