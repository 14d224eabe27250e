/*
 * Runs a page that a single tap solves. setUpPuzzle() hides the pictures of the second state and
 * waits for a touch on ACTsourisHist01Page04; the touch starts the win timer, and reveal() swaps
 * the first-state pictures for the hidden ones.
 */
#include "book/stories/story1/page04.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story1 {

namespace events = engine::events;

page04::page04() : StoryPage({.story = 1, .page = 4, .delayMs = 1, .waitingGlintOn = {"ACTsourisHist01Page04"}}) {}

void page04::setUpPuzzle() {
    ACTrenardHist01Page04_renardContent.hide();
    ACTlumoHist01Page04_lumoMecontent.hide();
    ACTsouris2Hist01Page04_souris.hide();
    ACTsourisHist01Page04.listen(events::TouchBegin, this, &page04::onTapSouris);
}

void page04::onTapSouris(engine::TouchEvent&) {
    startTimerStarWin();
    soundLumoV06::playattrappeCage();
    // Without this, a second tap would call startTimerStarWin() again.
    ACTsourisHist01Page04.stopListening(events::TouchBegin, this, &page04::onTapSouris);
}

void page04::reveal() {
    ACTsourisHist01Page04.hide();
    ACTsouris2Hist01Page04_souris.show();
    ACTrenardHist01Page04_renardMecontent.hide();
    ACTrenardHist01Page04_renardContent.show();
    ACTlumoHist01Page04_lumoNormal.hide();
    ACTlumoHist01Page04_lumoMecontent.show();
    ACTlumoHist01Page04_img.gotoAndStop(2);
    ACTrenardHist01Page04_img.gotoAndStop(2);
}

}  // namespace book::story1
