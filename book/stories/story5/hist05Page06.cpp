/*
 * Runs the story's last page, where one tap on the princess is the whole puzzle. The tap swaps her
 * clip for the kissed one, plays animCoeur and calls startTimerStarWin(). After that, taps go to
 * the second clip, which only replays animCoeur.
 */
#include "book/stories/story5/hist05Page06.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story5 {

namespace events = engine::events;

hist05Page06::hist05Page06()
    : StoryPage(
          {.story = 5, .page = 6, .delayMs = 800, .lastPage = true, .waitingGlintOn = {"ACTprincesse2Hist05Page06"}}) {}

void hist05Page06::setUpPuzzle() {
    ACTlumoHist05Page06_lumoMecontent.hide();
    ACTprincesseHist05Page06_bisou.hide();
    if (auto* princesse = ACTprincesse2Hist05Page06.get())
        princesse->addListener(events::TouchBegin, this, &hist05Page06::onTapPrincesse);
}

void hist05Page06::onTapPrincesse(engine::TouchEvent&) {
    soundLumoV06::playtombe();
    soundLumoV06::playbisou();
    startTimerStarWin();
    animCoeur.gotoAndPlay(2);
    ACTprincesseHist05Page06_img.gotoAndStop(kissedFrame);
    if (auto* princesse = ACTprincesse2Hist05Page06.get())
        princesse->removeListener(events::TouchBegin, this, &hist05Page06::onTapPrincesse);
    ACTprincesse2Hist05Page06.hide();
    ACTprincesseHist05Page06_bisou.show();
    // Added at the moment the clip is shown and not taken off in this page's code, so each later
    // tap can start animCoeur again.
    if (auto* kissed = ACTprincesseHist05Page06_bisou.get())
        kissed->addListener(events::TouchBegin, this, &hist05Page06::onTapPrincesseBisou);
}

void hist05Page06::onTapPrincesseBisou(engine::TouchEvent&) { animCoeur.gotoAndPlay(2); }

void hist05Page06::reveal() {
    ACTlumoHist05Page06_lumoMecontent.show();
    ACTlumoHist05Page06_lumoContent.hide();
    ACTlumoHist05Page06_img.gotoAndStop(2);
}

}  // namespace book::story5
