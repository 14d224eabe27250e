/*
 * Runs a page solved by one touch: touching ACTlumoPage01 hides it and raises lumoSpin, and the
 * frame handler that sees the flag plays the animation, starts the star timer and moves the text
 * to A2. reveal then shows the two actors hidden at set-up.
 */
#include "book/stories/story1/page01.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story1 {

namespace events = engine::events;

page01::page01()
    : StoryPage({.story = 1, .page = 1, .delayMs = 1900, .hasA2 = true, .waitingGlintOn = {"ACTlumoPage01"}}) {
    fields().expose("lumoSpin", &lumoSpin);
}

void page01::setUpPuzzle() {
    lumoSpin = false;
    ACTlumo02Page01_lumoNormal.hide();
    ACTfondHist01Page01.hide();
    ACTlumoPage01.listen(events::TouchBegin, this, &page01::swipeLumo);
    addListener(events::EnterFrame, this, &page01::enterFrameLumoSpin);
}

void page01::swipeLumo(engine::TouchEvent&) {
    soundLumoV06::playtourbillon();
    lumoSpin = true;
    ACTlumoPage01.hide();
}

// Removes itself on the first frame that finds the flag set, so the animation and the timer start
// once.
void page01::enterFrameLumoSpin() {
    if (!lumoSpin) return;
    ACTlumo02Page01_img.gotoAndPlay(2);
    startTimerStarWin();
    ACTlumoPage01.stopListening(events::TouchBegin, this, &page01::swipeLumo);
    removeListener(events::EnterFrame, this, &page01::enterFrameLumoSpin);
    moveText(pageA2);
}

void page01::reveal() {
    ACTlumo02Page01_lumoNormal.show();
    ACTfondHist01Page01.show();
    ACTfondHist01Page01.gotoAndPlay(2);
}

}  // namespace book::story1
