/*
 * Runs a page solved when ACTlumoPage02_persoDrag comes over ACThitTestEcureuil. Touching the
 * actor moves the text to A2, while a check in each frame looks for the overlap and starts the
 * star timer. reveal then hides the dragged actor, plays the flight and shows the contents hidden
 * at set-up.
 */
#include "book/stories/story1/page02.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story1 {

namespace events = engine::events;

page02::page02()
    : StoryPage({.story = 1, .page = 2, .delayMs = 400, .hasA2 = true, .waitingGlintOn = {"ACTlumoPage02_persoDrag"}}) {
}

void page02::setUpPuzzle() {
    ACTlumo02Page02_lumoContent.hide();
    ACTecureuilHist01Page02_ecureuilContent.hide();
    ACTecureuilHist01Page02_ecureuilTriste.show();
    // The flight ends on the branch, in front of the tree and the squirrel.
    ACTlumoVolePage02.takeNoTouches();
    ACTlumoPage02_persoDrag.listen(events::TouchBegin, this, &page02::onTouchBeginLumo);
    ACTlumoPage02_persoDrag.listen(events::TouchEnd, this, &page02::onTouchEndLumo);
    addListener(events::EnterFrame, this, &page02::enterFrameLumoSpin);
}

void page02::onTouchBeginLumo(engine::TouchEvent&) {
    ACTlumoPage02_persoDrag.gotoAndStop(2);
    soundLumoV06::playsuperVol();
    moveText(pageA2);
}

void page02::onTouchEndLumo(engine::TouchEvent&) { ACTlumoPage02_persoDrag.gotoAndStop(2); }

void page02::enterFrameLumoSpin() {
    // A missing child also counts as no overlap, so the handler then goes on checking. The first
    // overlap removes it below, so the sound and the timer start once.
    if (!ACTlumoPage02_persoDrag.overlaps(ACThitTestEcureuil)) return;
    soundLumoV06::playprendreEcureuil();
    startTimerStarWin();
    removeListener(events::EnterFrame, this, &page02::enterFrameLumoSpin);
}

void page02::reveal() {
    ACTlumo02Page02_lumoContent.show();
    ACTlumoVolePage02.gotoAndPlay(2);
    ACTlumoPage02_persoDrag.hide();
    ACTecureuilHist01Page02_ecureuilContent.show();
    ACTecureuilHist01Page02_ecureuilTriste.hide();
    ACTecureuilHist01Page02_img.hide();
}

}  // namespace book::story1
