/*
 * Runs a drag puzzle: the sword clip follows a finger along a narrow track, while two checks on
 * each frame look for it overlapping either of two target clips. A hit on either one calls
 * startTimerStarWin(). reveal() then trades the first pictures for the second and ends both
 * checks.
 */
#include "book/stories/story5/hist05Page02.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story5 {

namespace events = engine::events;

hist05Page02::hist05Page02()
    : StoryPage({.story = 5, .page = 2, .delayMs = 1200, .waitingGlintOn = {"ACTepeeHist05Page02"}}) {}

void hist05Page02::setUpPuzzle() {
    ACTlumo02Hist05Page02_lumoContent.hide();
    ACTlumo02Hist05Page02_img.hide();
    ACTepee2Hist05Page02_etoile02.hide();
    // The marker gives the start of the track. The rectangle is one unit wide, so the sword can
    // slide along y but hardly along x.
    if (auto* marker = repereEpee.get()) zone = engine::Rect::of(marker->x(), marker->y(), 1, trackLength);
    ACTepeeHist05Page02.listen(events::TouchBegin, this, &hist05Page02::dragEpee);
    ACTepeeHist05Page02.listen(events::TouchEnd, this, &hist05Page02::dropEpee);
    addListener(events::EnterFrame, this, &hist05Page02::enterFrameEpeeValider);
    addListener(events::EnterFrame, this, &hist05Page02::enterFrameEpeeValider2);
}

void hist05Page02::dragEpee(engine::TouchEvent& event) {
    if (auto* sword = ACTepeeHist05Page02.get()) sword->startTouchDrag(event.touchPointId(), false, zone);
    soundLumoV06::playcouteau();
}

void hist05Page02::dropEpee(engine::TouchEvent& event) {
    if (auto* sword = ACTepeeHist05Page02.get()) sword->stopTouchDrag(event.touchPointId());
}

// Tested on each frame and not at touch end, so the sword counts as soon as it overlaps, even
// while it is still held.
void hist05Page02::enterFrameEpeeValider() {
    if (ACTepeeHist05Page02.overlaps(ACTepeeValider)) startTimerStarWin();
}

void hist05Page02::enterFrameEpeeValider2() {
    if (ACTepeeHist05Page02.overlaps(ACTepeeValider02)) startTimerStarWin();
}

void hist05Page02::reveal() {
    soundLumoV06::playtadam2();
    ACTlumoHist05Page02_lumoNormal.hide();
    ACTlumoHist05Page02_img.hide();
    ACTlumo02Hist05Page02_lumoContent.show();
    ACTlumo02Hist05Page02_img.show();
    ACTepeeHist05Page02.hide();
    ACTbrillePetitHist05Page02_img.hide();
    ACTepee2Hist05Page02_etoile02.show();
    // Both checks go, whichever one hit. Up to here a lasting overlap calls startTimerStarWin()
    // again on each frame.
    removeListener(events::EnterFrame, this, &hist05Page02::enterFrameEpeeValider);
    removeListener(events::EnterFrame, this, &hist05Page02::enterFrameEpeeValider2);
}

}  // namespace book::story5
