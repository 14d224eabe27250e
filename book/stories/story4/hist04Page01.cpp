/*
 * Each tap on the egg steps its picture and raises tapCount, and a per-frame check starts the win
 * timer once the count reaches three. reveal() then ends that check and swaps the tap handler for
 * one that only replays the wobble with an error sound.
 */
#include "book/stories/story4/hist04Page01.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story4 {

namespace events = engine::events;

namespace {
constexpr int tapsToCrack = 3;
}  // namespace

hist04Page01::hist04Page01()
    : StoryPage({.story = 4, .page = 1, .delayMs = 800, .waitingGlintOn = {"ACToeufHist04Page01"}}) {
    fields().expose("tapCount", &tapCount);
}

void hist04Page01::setUpPuzzle() {
    tapCount = 0;
    ACToeufHist04Page01.listen(events::TouchBegin, this, &hist04Page01::oeufTap);
    addListener(events::EnterFrame, this, &hist04Page01::enterFrameTapCount);
}

void hist04Page01::oeufTap(engine::TouchEvent&) {
    if (auto* egg = ACToeufHist04Page01_img.clip()) egg->nextFrame();
    tapCount += 1;
    soundLumoV06::playcraquement();
}

// Stays until the completion: starting the running timer again does nothing.
void hist04Page01::enterFrameTapCount() {
    // At least three, not exactly three: taps still count until reveal(), so a quick fourth one
    // gives 4 and must pass too.
    if (tapCount >= tapsToCrack) startTimerStarWin();
}

void hist04Page01::reveal() {
    ACToeufHist04Page01_img.gotoAndPlay("oeufBouge");
    removeListener(events::EnterFrame, this, &hist04Page01::enterFrameTapCount);
    // Otherwise a later tap would run both handlers and go on cracking the egg.
    ACToeufHist04Page01.stopListening(events::TouchBegin, this, &hist04Page01::oeufTap);
    ACToeufHist04Page01.listen(events::TouchBegin, this, &hist04Page01::oeufTap2);
}

void hist04Page01::oeufTap2(engine::TouchEvent&) {
    ACToeufHist04Page01_img.gotoAndPlay("oeufBouge");
    soundLumoV06::playerreur();
}

}  // namespace book::story4
