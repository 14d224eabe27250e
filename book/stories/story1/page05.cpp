/*
 * Runs a tug-of-war page. The pair is dragged along a narrow strip while one frame handler keeps
 * pulling it back towards its starting x, and another checks whether it has reached stopDragZone,
 * which starts the win timer. Both handlers run until reveal() removes them and swaps the pair for
 * its pulled-free pictures.
 */
#include "book/stories/story1/page05.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story1 {

namespace events = engine::events;

namespace {
constexpr double driftPerFrame = 5;
}  // namespace

page05::page05() : StoryPage({.story = 1, .page = 5, .delayMs = 500, .waitingGlintOn = {"ACTlumoEtCochon"}}) {}

void page05::setUpPuzzle() {
    auto* both = ACTlumoEtCochon.get();
    // Read before any drag can move the pair, since enterFrameGoBack() treats it as the resting
    // place.
    if (both) LumoEtCochonInitialPosX = both->x();
    showPulledFree(false);
    // The drag bounds are 350 wide but only 1 high, so the pair moves almost purely sideways.
    if (auto* start = zone01.get()) zone = engine::Rect::of(start->x(), start->y(), 350, 1);
    if (both) {
        both->addListener(events::TouchBegin, this, &page05::dragCarotteTerre01);
        both->addListener(events::TouchEnd, this, &page05::dropCarotteTerre01);
    }
    addListener(events::EnterFrame, this, &page05::enterFrameCollision);
    addListener(events::EnterFrame, this, &page05::enterFrameGoBack);
}

void page05::showPulledFree(bool shown) {
    ACTlumoHist01Page05_lumoNormal.show(shown);
    ACTlumoHist01Page05_img.show(shown);
    ACTcochonHist01Page05_cochonContent.show(shown);
    ACTcochonHist01Page05_img.show(shown);
}

void page05::dragCarotteTerre01(engine::TouchEvent& event) {
    if (auto* both = ACTlumoEtCochon.get()) both->startTouchDrag(event.touchPointId(), false, zone);
    soundLumoV06::playtirerCochon();
}

void page05::dropCarotteTerre01(engine::TouchEvent& event) {
    if (auto* both = ACTlumoEtCochon.get()) both->stopTouchDrag(event.touchPointId());
    soundLumoV06::playlacheCochon();
}

void page05::enterFrameCollision() {
    if (ACTlumoEtCochon.overlaps(stopDragZone)) startTimerStarWin();
}

void page05::enterFrameGoBack() {
    auto* both = ACTlumoEtCochon.get();
    // Pulls only from the left of the start and may overshoot by less than one step: with a start
    // of 400, a pair at 392 goes to 397, then 402, and stays there.
    if (both && both->x() < LumoEtCochonInitialPosX) both->setX(both->x() + driftPerFrame);
}

void page05::reveal() {
    removeListener(events::EnterFrame, this, &page05::enterFrameCollision);
    removeListener(events::EnterFrame, this, &page05::enterFrameGoBack);
    showPulledFree(true);
    ACTlumoEtCochon.hide();
}

}  // namespace book::story1
