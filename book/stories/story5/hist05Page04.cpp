/*
 * Runs a page with three feet to tickle, in any order. Each tap sets that foot's flag and takes
 * its listener off, while a check on each frame waits for all three flags and then starts a
 * one-shot timer. The timer's tick shows the end pictures and calls starWinArrow() directly, so
 * this page has no call to startTimerStarWin().
 */
#include "book/stories/story5/hist05Page04.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story5 {

namespace events = engine::events;

hist05Page04::hist05Page04()
    : StoryPage({.story = 5, .page = 4, .waitingGlintOn = {"ACTpiedRenard", "ACTpiedLapin", "ACTpiedEcureuil"}}) {
    fields().expose("piedRenardRentrer", &piedRenardRentrer);
    fields().expose("piedLapinRentrer", &piedLapinRentrer);
    // This flag belongs to the ACTpiedEcureuil clip: the two names differ, but onTapPiedCochon()
    // ties them together.
    fields().expose("piedCochonRentrer", &piedCochonRentrer);
}

void hist05Page04::setUpPuzzle() {
    piedRenardRentrer = false;
    piedLapinRentrer = false;
    piedCochonRentrer = false;
    finishTimer = engine::Timer::create(finishDelayMs, 1);
    // These ten are the end pictures. onFinishTimer() shows the same ten, so the two lists have to
    // change together.
    for (const Child* hidden :
         {&ACTlumo02Hist05Page04_lumoContent, &ACTlumo02Hist05Page04_img, &ACTrenardHist05Page04_renardRire,
          &ACTlapinHist05Page04_lapinRire, &ACTecureuilHist05Page04_ecureuilRire, &ACTdragon2Hist05Page04_neige,
          &ACTrenardHist05Page04_img, &ACTlapinHist05Page04_img, &ACTecureuilHist05Page04_img,
          &ACTdragon2Hist05Page04_img})
        hidden->hide();
    finishTimer->addListener(events::TimerTick, this, &hist05Page04::onFinishTimer);
    ACTpiedRenard.listen(events::TouchBegin, this, &hist05Page04::onTapPiedRenard);
    ACTpiedLapin.listen(events::TouchBegin, this, &hist05Page04::onTapPiedLapin);
    if (auto* foot = ACTpiedEcureuil.get())
        foot->addListener(events::TouchBegin, this, &hist05Page04::onTapPiedCochon);
    addListener(events::EnterFrame, this, &hist05Page04::enterFramePiedChatouiller);
}

// The flag comes in by reference, so one helper can mark whichever foot was tapped. It is set at
// once and not when the picture has finished playing, so after the last tap it is finishDelayMs
// that holds back the end pictures.
void hist05Page04::chatouiller(const Child& picture, bool& rentrer) {
    picture.gotoAndPlay(2);
    soundLumoV06::playchatouille();
    rentrer = true;
}

void hist05Page04::onTapPiedRenard(engine::TouchEvent&) {
    chatouiller(ACTpiedRenard_img, piedRenardRentrer);
    // With the listener gone the foot answers once, and a repeated tap can't restart its picture
    // or the dragon's.
    if (auto* foot = ACTpiedRenard.get())
        foot->removeListener(events::TouchBegin, this, &hist05Page04::onTapPiedRenard);
    ACTdragonHist05Page04_img.gotoAndPlay(2);
}

void hist05Page04::onTapPiedLapin(engine::TouchEvent&) {
    chatouiller(ACTpiedLapin_img, piedLapinRentrer);
    ACTpiedLapin.stopListening(events::TouchBegin, this, &hist05Page04::onTapPiedLapin);
    ACTdragonHist05Page04_img.gotoAndPlay(2);
}

void hist05Page04::onTapPiedCochon(engine::TouchEvent&) {
    chatouiller(ACTpiedEcureuil_img, piedCochonRentrer);
    if (auto* foot = ACTpiedEcureuil.get())
        foot->removeListener(events::TouchBegin, this, &hist05Page04::onTapPiedCochon);
    ACTdragonHist05Page04_img.gotoAndPlay(2);
}

void hist05Page04::enterFramePiedChatouiller() {
    if (!piedRenardRentrer || !piedLapinRentrer || !piedCochonRentrer) return;
    finishTimer->start(player()->scheduler());
    // The flags stay true, so a check left in place would start the timer again on the next frame.
    removeListener(events::EnterFrame, this, &hist05Page04::enterFramePiedChatouiller);
}

void hist05Page04::onFinishTimer() {
    starWinArrow();
    moveText(pageB);
    ACTlumoHist05Page04_lumoEtonne.hide();
    ACTlumoHist05Page04_img.hide();
    for (const Child* shown :
         {&ACTlumo02Hist05Page04_lumoContent, &ACTlumo02Hist05Page04_img, &ACTrenardHist05Page04_renardRire,
          &ACTlapinHist05Page04_lapinRire, &ACTecureuilHist05Page04_ecureuilRire, &ACTdragon2Hist05Page04_neige,
          &ACTrenardHist05Page04_img, &ACTlapinHist05Page04_img, &ACTecureuilHist05Page04_img,
          &ACTdragon2Hist05Page04_img})
        shown->show();
    // Each foot is two children, the one that takes the touch and its _img picture, and both have
    // to go.
    for (const Child* hidden : {&ACTdragonHist05Page04_serpent, &ACTpiedRenard, &ACTpiedLapin, &ACTpiedEcureuil,
                                &ACTdragonHist05Page04_img, &ACTpiedRenard_img, &ACTpiedLapin_img,
                                &ACTpiedEcureuil_img})
        hidden->hide();
}

}  // namespace book::story5
