/*
 * Runs a search in the dark. Touching the first lamp hands the touches over to the page, which
 * then moves the beam with the finger, and a check on every frame ends the search once the beam
 * overlaps the ghost. Two frame listeners run from set-up on: one keeps the glow on the beam, the
 * other looks for the ghost and takes itself off at the first hit. The reveal parks beam and glow
 * on the lit lamp and removes the listeners that would move them again.
 */
#include "book/stories/story3/hist03Page01.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story3 {

namespace events = engine::events;

namespace {
// Where the beam and its glow rest once the ghost is found: on the lit lamp.
constexpr engine::Point beamRest{1046, 596};
}  // namespace

hist03Page01::hist03Page01()
    : StoryPage({.story = 3, .page = 1, .delayMs = 1200, .waitingGlintOn = {"ACTlightFirst"}}) {}

void hist03Page01::setUpPuzzle() {
    ACTcaillouHist03Page01_rocher.hide();
    ACTFantome02Hist03Page01_img.hide();
    ACTFantome02Hist03Page01_fantome.hide();
    ACTlapin02Hist03Page01_lapinEtonne.hide();
    ACTlightSecond_lampe.hide();
    curPt = {0, 0};
    // The beam is the mask of ACTmask, so moving ACTmaskXray moves the patch that can be seen.
    // Both clips must exist for this.
    if (auto* seen = ACTmask.get(); seen && ACTmaskXray.get()) seen->setMask(ACTmaskXray.shared());
    if (auto* lamp = ACTlightFirst.get())
        lamp->addListener(events::TouchBegin, this, &hist03Page01::onTouchlightFirst);
    addListener(events::EnterFrame, this, &hist03Page01::enterFrameLight);
    addListener(events::EnterFrame, this, &hist03Page01::enterFrameMaskFantome);
}

// The lighting touch goes on up to the page, where the beam now listens, so
// the same touch already puts the beam under the finger.
void hist03Page01::onTouchlightFirst(engine::TouchEvent&) {
    addListener(events::TouchBegin, this, &hist03Page01::onTouchDownMask);
    addListener(events::TouchEnd, this, &hist03Page01::onTouchUpMask);
    ACTlightFirst.hide();
}

void hist03Page01::onTouchDownMask(engine::TouchEvent& event) {
    auto* root = parent() ? parent()->parent() : nullptr;
    // The stage point is converted to the space of the page's grandparent; without one it is used
    // as it is.
    curPt = root ? root->globalToLocal(event.stagePoint()) : event.stagePoint();
    if (auto* beam = ACTmaskXray.get()) {
        // The beam is placed before the drag begins, so it starts out under the finger instead of
        // where it was last left.
        beam->setPosition(curPt);
        beam->startTouchDrag(event.touchPointId());
    }
    soundLumoV06::playlampe();
}

void hist03Page01::onTouchUpMask(engine::TouchEvent& event) {
    // The same touch id as at the start of the drag, so another finger lifting asks to end its own
    // drag, not this one.
    if (auto* beam = ACTmaskXray.get()) beam->stopTouchDrag(event.touchPointId());
}

void hist03Page01::enterFrameLight() { LightFunc(); }

// The drag moves the beam without telling the page, so the glow copies the beam's position on
// every frame.
void hist03Page01::LightFunc() {
    auto* beam = ACTmaskXray.get();
    auto* glow = ACTlight.get();
    if (beam && glow) glow->setPosition({beam->x(), beam->y()});
}

void hist03Page01::enterFrameMaskFantome() {
    if (!ACTmaskXray.overlaps(ACTfantomeHist03Page01)) return;
    startTimerStarWin();
    // The beam may stay over the ghost for many frames; without this removal each of them would
    // start the win timer and play the sound again.
    removeListener(events::EnterFrame, this, &hist03Page01::enterFrameMaskFantome);
    soundLumoV06::playfantome();
}

void hist03Page01::reveal() {
    ACTcaillouHist03Page01_rocher.show();
    ACTlapin02Hist03Page01_img.gotoAndStop(2);
    ACTFantome02Hist03Page01_img.show();
    ACTmask2.hide();
    ACTmask.hide();
    ACTyeuxFANTOME.hide();
    ACTFantome02Hist03Page01_fantome.show();
    ACTlapin02Hist03Page01_lapinEtonne.show();
    ACTlightSecond_lampe.show();
    ACTyeuxLapinHist03Page01.gotoAndStop(2);
    if (auto* beam = ACTmaskXray.get()) beam->setPosition(beamRest);
    if (auto* glow = ACTlight.get()) glow->setPosition(beamRest);
    // The glow was placed by hand above and needs no more following; with the touch listeners left
    // on, a later touch would pull the beam off the lamp.
    removeListener(events::EnterFrame, this, &hist03Page01::enterFrameLight);
    removeListener(events::TouchBegin, this, &hist03Page01::onTouchDownMask);
    removeListener(events::TouchEnd, this, &hist03Page01::onTouchUpMask);
}

}  // namespace book::story3
