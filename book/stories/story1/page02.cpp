#include "book/stories/story1/page02.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

namespace {
constexpr const char* hero = "ACTlumoPage02_persoDrag";
}

page02::page02() : StoryPage({.story = 1, .page = 2, .delayMs = 400, .hasA2 = true}) {}

void page02::setUpPuzzle() {
    hideActor("ACTlumo02Page02_lumoContent");
    hideActor("ACTecureuilHist01Page02_ecureuilContent");
    showActor("ACTecureuilHist01Page02_ecureuilTriste");
    if (auto* lumo = childByName(hero)) {
        lumo->addListener(events::TouchBegin, this, &page02::onTouchBeginLumo);
        lumo->addListener(events::TouchEnd, this, &page02::onTouchEndLumo);
    }
    addListener(events::EnterFrame, this, &page02::enterFrameLumoSpin);
}

void page02::onTouchBeginLumo(engine::TouchEvent&) {
    if (auto* lumo = clip(hero)) lumo->gotoAndStop(2);
    soundLumoV06::playsuperVol();
    moveText(pageA2);
}

void page02::onTouchEndLumo(engine::TouchEvent&) {
    if (auto* lumo = clip(hero)) lumo->gotoAndStop(2);
}

void page02::enterFrameLumoSpin() {
    auto* lumo = childByName(hero);
    auto* squirrel = childByName("ACThitTestEcureuil");
    if (!lumo || !squirrel || !lumo->hitTestObject(*squirrel)) return;
    soundLumoV06::playprendreEcureuil();
    startTimerStarWin();
    removeListener(events::EnterFrame, this, &page02::enterFrameLumoSpin);
}

void page02::reveal() {
    showActor("ACTlumo02Page02_lumoContent");
    if (auto* flight = clip("ACTlumoVolePage02")) flight->gotoAndPlay(2);
    hideActor(hero);
    showActor("ACTecureuilHist01Page02_ecureuilContent");
    hideActor("ACTecureuilHist01Page02_ecureuilTriste");
    hideActor("ACTecureuilHist01Page02_img");
}

}  // namespace book
