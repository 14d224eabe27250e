#include "book/stories/story1/page04.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

page04::page04() : StoryPage({.story = 1, .page = 4, .delayMs = 1}) {}

void page04::setUpPuzzle() {
    hideActor("ACTrenardHist01Page04_renardContent");
    hideActor("ACTlumoHist01Page04_lumoMecontent");
    hideActor("ACTsouris2Hist01Page04_souris");
    if (auto* mouse = childByName("ACTsourisHist01Page04"))
        mouse->addListener(events::TouchBegin, this, &page04::onTapSouris);
}

void page04::onTapSouris(engine::TouchEvent&) {
    startTimerStarWin();
    soundLumoV06::playattrappeCage();
    if (auto* mouse = childByName("ACTsourisHist01Page04"))
        mouse->removeListener(events::TouchBegin, this, &page04::onTapSouris);
}

void page04::reveal() {
    hideActor("ACTsourisHist01Page04");
    showActor("ACTsouris2Hist01Page04_souris");
    hideActor("ACTrenardHist01Page04_renardMecontent");
    showActor("ACTrenardHist01Page04_renardContent");
    hideActor("ACTlumoHist01Page04_lumoNormal");
    showActor("ACTlumoHist01Page04_lumoMecontent");
    if (auto* lumo = clip("ACTlumoHist01Page04_img")) lumo->gotoAndStop(2);
    if (auto* fox = clip("ACTrenardHist01Page04_img")) fox->gotoAndStop(2);
}

}  // namespace book
