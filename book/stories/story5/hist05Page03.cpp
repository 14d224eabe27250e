/*
 * Waits for a tap on the wheel, which sets the bridge clip playing, then watches that clip on each
 * frame until it reaches the label pontC. Only then is startTimerStarWin() called, so the win
 * follows the animation and not the tap.
 */
#include "book/stories/story5/hist05Page03.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story5 {

namespace events = engine::events;

hist05Page03::hist05Page03()
    : StoryPage({.story = 5, .page = 3, .delayMs = 1500, .waitingGlintOn = {"ACTroueHist05Page03"}}) {}

void hist05Page03::setUpPuzzle() {
    ACTlumo02Hist05Page03_lumoContent.hide();
    ACTlumo02Hist05Page03_img.hide();
    ACTroueHist05Page03.listen(events::TouchBegin, this, &hist05Page03::onTapRoue);
    addListener(events::EnterFrame, this, &hist05Page03::enterFramePontValider);
}

void hist05Page03::onTapRoue(engine::TouchEvent&) {
    ACTpontHist05Page03.gotoAndPlay(2);
    soundLumoV06::playrouler();
    // One tap is enough: a second would send the bridge back to frame 2 in mid-run.
    if (auto* wheel = ACTroueHist05Page03.get())
        wheel->removeListener(events::TouchBegin, this, &hist05Page03::onTapRoue);
}

void hist05Page03::enterFramePontValider() {
    auto* bridge = ACTpontHist05Page03.clip();
    // A missing clip counts as not there yet, so the check stays on for the next frame.
    if (!bridge || bridge->currentLabel() != "pontC") return;
    startTimerStarWin();
    removeListener(events::EnterFrame, this, &hist05Page03::enterFramePontValider);
}

void hist05Page03::reveal() {
    ACTlumoHist05Page03_lumoEtonne.hide();
    ACTlumoHist05Page03_img.hide();
    ACTlumo02Hist05Page03_lumoContent.show();
    ACTlumo02Hist05Page03_img.show();
}

}  // namespace book::story5
