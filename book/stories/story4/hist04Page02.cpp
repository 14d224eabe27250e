/*
 * Four per-frame checks, one for each leaf, share feuilleAtteintTete(), which hides a leaf that
 * touches the head and counts it. A fifth check compares the count with the size of the series and
 * starts the win timer.
 */
#include "book/stories/story4/hist04Page02.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story4 {

namespace events = engine::events;

hist04Page02::hist04Page02()
    : StoryPage({.story = 4,
                 .page = 2,
                 .delayMs = 1000,
                 .waitingGlintOn = {"ACTfeuille01_feuille", "ACTfeuille02_feuille", "ACTfeuille03_feuille",
                                    "ACTfeuille04_feuille"}}) {
    fields().expose("feuilleCount", &feuilleCount);
}

void hist04Page02::setUpPuzzle() {
    feuilleCount = 0;
    ACTlumoHist04Page02_lumoRire.hide();
    addListener(events::EnterFrame, this, &hist04Page02::enterFrameFeuille01);
    addListener(events::EnterFrame, this, &hist04Page02::enterFrameFeuille02);
    addListener(events::EnterFrame, this, &hist04Page02::enterFrameFeuille03);
    addListener(events::EnterFrame, this, &hist04Page02::enterFrameFeuille04);
    addListener(events::EnterFrame, this, &hist04Page02::enterFrameToutManger);
}

void hist04Page02::feuilleAtteintTete(int leaf, Check check) {
    // The checks pass 1 to 4, the same numbers as in the leaves' names.
    const Child& feuille = feuilles.at(leaf);
    if (!feuille.overlaps(ACTlumoTeteHist04Page02)) return;
    feuille.hide();
    lumoMangeFeuille();
    // The caller passes its own method, so only this leaf's check ends; left in place, it could
    // count the same leaf again on the next frame.
    removeListener(events::EnterFrame, this, check);
}

void hist04Page02::lumoMangeFeuille() {
    feuilleCount += 1;
    ACTlumoHist04Page02_img.gotoAndPlay(2);
    soundLumoV06::playmanger();
}

void hist04Page02::enterFrameToutManger() {
    // Equality is enough: each leaf adds one at most, so the count stops at 4 even if several are
    // eaten in one frame.
    if (feuilleCount != feuilles.count()) return;
    startTimerStarWin();
    removeListener(events::EnterFrame, this, &hist04Page02::enterFrameToutManger);
}

void hist04Page02::reveal() {
    soundLumoV06::playfeuillageChute();
    if (auto* lumo = ACTlumoHist04Page02_img.clip()) lumo->gotoAndStop("lumoFin");
    ACTarbreHist04Page02_img.gotoAndStop(2);
    ACTlumoHist04Page02_lumoRire.show();
    ACTlumoHist04Page02_lumoNormal.hide();
}

}  // namespace book::story4
