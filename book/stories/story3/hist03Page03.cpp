/*
 * Waits for two clumps of leaves to be pushed aside, in either order. Each touch handler moves its
 * clump and sets a flag, and a check on every frame starts the ending once both flags are set. The
 * flags are the only link between the touches and that check.
 */
#include "book/stories/story3/hist03Page03.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story3 {

namespace events = engine::events;

hist03Page03::hist03Page03()
    : StoryPage({.story = 3,
                 .page = 3,
                 .delayMs = 1000,
                 .waitingGlintOn = {"ACTfeuillageGHist03Page03", "ACTfeuillageDHist03Page03"}}) {
    // The flags are exposed by address under these names, so code that looks them up by name
    // depends on the strings.
    fields().expose("feuilleD", &feuilleD);
    fields().expose("feuilleG", &feuilleG);
}

void hist03Page03::setUpPuzzle() {
    ACTcochonHist03Page03_mouhahaha.hide();
    ACTcochonHist03Page03_img.hide();
    // Both flags must be cleared before the frame check is added, or it could find an already
    // solved page on its first run.
    feuilleD = false;
    feuilleG = false;
    if (auto* right = ACTfeuillageDHist03Page03.get())
        right->addListener(events::TouchBegin, this, &hist03Page03::onTouchFeuillageD);
    if (auto* left = ACTfeuillageGHist03Page03.get())
        left->addListener(events::TouchBegin, this, &hist03Page03::onTouchFeuillageG);
    addListener(events::EnterFrame, this, &hist03Page03::enterFrameFeuillage);
}

// Each clump answers only its first touch.
void hist03Page03::onTouchFeuillageD(engine::TouchEvent&) {
    soundLumoV06::playfeuilles();
    // This handler is registered on the clump itself, and only if the clump was found, so the
    // pointer is used without a test.
    auto* right = ACTfeuillageDHist03Page03.get();
    right->setX(346);
    feuilleD = true;
    right->removeListener(events::TouchBegin, this, &hist03Page03::onTouchFeuillageD);
}

void hist03Page03::onTouchFeuillageG(engine::TouchEvent&) {
    soundLumoV06::playfeuilles();
    auto* left = ACTfeuillageGHist03Page03.get();
    left->setX(128);
    feuilleG = true;
    left->removeListener(events::TouchBegin, this, &hist03Page03::onTouchFeuillageG);
}

void hist03Page03::enterFrameFeuillage() {
    // With the right clump moved and the left one not, feuilleD is true and feuilleG false, so the
    // check returns; it goes on in the first frame after the second touch.
    if (!feuilleD || !feuilleG) return;
    startTimerStarWin();
    soundLumoV06::playmouhahaha();
    ACTcochonHist03Page03_mouhahaha.show();
    ACTcochonHist03Page03_img.show();
    ACTcochonHist03Page03_img.gotoAndPlay(2);
    // Both flags stay true, so without this the pig would start again from frame 2 on every frame.
    removeListener(events::EnterFrame, this, &hist03Page03::enterFrameFeuillage);
}

void hist03Page03::reveal() {
    ACTlapinHist03Page03_img.gotoAndStop(2);
    ACTrenardHist03Page03_img.gotoAndStop(2);
}

}  // namespace book::story3
