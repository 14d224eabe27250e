#include "book/stories/story1/page01.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

page01::page01() : StoryPage({.story = 1, .page = 1, .delayMs = 1900, .hasA2 = true}) {
    fields().expose("lumoSpin", &lumoSpin);
}

void page01::setUpPuzzle() {
    lumoSpin = false;
    hideActor("ACTlumo02Page01_lumoNormal");
    hideActor("ACTfondHist01Page01");
    if (auto* lumo = childByName("ACTlumoPage01")) lumo->addListener(events::TouchBegin, this, &page01::swipeLumo);
    addListener(events::EnterFrame, this, &page01::enterFrameLumoSpin);
}

void page01::swipeLumo(engine::TouchEvent&) {
    soundLumoV06::playtourbillon();
    lumoSpin = true;
    hideActor("ACTlumoPage01");
}

void page01::enterFrameLumoSpin() {
    if (!lumoSpin) return;
    if (auto* spin = clip("ACTlumo02Page01_img")) spin->gotoAndPlay(2);
    startTimerStarWin();
    if (auto* lumo = childByName("ACTlumoPage01")) lumo->removeListener(events::TouchBegin, this, &page01::swipeLumo);
    removeListener(events::EnterFrame, this, &page01::enterFrameLumoSpin);
    moveText(pageA2);
}

void page01::reveal() {
    showActor("ACTlumo02Page01_lumoNormal");
    showActor("ACTfondHist01Page01");
    if (auto* background = clip("ACTfondHist01Page01")) background->gotoAndPlay(2);
}

}  // namespace book
