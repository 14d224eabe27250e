/*
 * Runs a page won by tapping ACTlumoVentreHist01Page06. ventreToucher is set in setUpPuzzle() and
 * cleared by the first tap, so it tells the winning tap from the later ones.
 */
#include "book/stories/story1/page06.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story1 {

page06::page06()
    : StoryPage({.story = 1, .page = 6, .delayMs = 1500, .waitingGlintOn = {"ACTlumoVentreHist01Page06"}}) {
    fields().expose("ventreToucher", &ventreToucher);
}

void page06::setUpPuzzle() {
    ACTcochonHist01Page06_cochonContent.hide();
    ventreToucher = true;
    if (auto* tummy = ACTlumoVentreHist01Page06.get())
        tummy->addListener(engine::events::TouchTap, this, &page06::onTapVentre);
}

void page06::onTapVentre(engine::TouchEvent&) {
    soundLumoV06::playventreFaim();
    ACTlumoHist01Page06_img.gotoAndPlay(2);
    // Later taps stop here, after their sound and animation, so the win timer is started only
    // once.
    if (!ventreToucher) return;
    startTimerStarWin();
    ventreToucher = false;
}

void page06::reveal() {
    ACTcochonHist01Page06_img.gotoAndStop(2);
    ACTcochonHist01Page06_cochonContent.show();
    ACTcochonHist01Page06_cochonEtonne.hide();
}

}  // namespace book::story1
