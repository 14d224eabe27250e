#include "book/stories/story1/page06.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

page06::page06() : StoryPage({.story = 1, .page = 6, .delayMs = 1500}) {
    fields().expose("ventreToucher", &ventreToucher);
}

void page06::setUpPuzzle() {
    hideActor("ACTcochonHist01Page06_cochonContent");
    ventreToucher = true;
    if (auto* tummy = childByName("ACTlumoVentreHist01Page06"))
        tummy->addListener(engine::events::TouchTap, this, &page06::onTapVentre);
}

void page06::onTapVentre(engine::TouchEvent&) {
    soundLumoV06::playventreFaim();
    if (auto* lumo = clip("ACTlumoHist01Page06_img")) lumo->gotoAndPlay(2);
    if (!ventreToucher) return;
    startTimerStarWin();
    ventreToucher = false;
}

void page06::reveal() {
    if (auto* pig = clip("ACTcochonHist01Page06_img")) pig->gotoAndStop(2);
    showActor("ACTcochonHist01Page06_cochonContent");
    hideActor("ACTcochonHist01Page06_cochonEtonne");
}

}  // namespace book
