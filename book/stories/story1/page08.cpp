#include "book/stories/story1/page08.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

namespace {
constexpr int items = 10;
constexpr double belowTheScreen = 2000;
constexpr int lumoFullFrame = 53;
constexpr int pigFullFrame = 47;

std::string itemName(int i) { return "dropedItem_" + std::to_string(i) + "_persoDrag"; }
}  // namespace

page08::page08() : StoryPage({.story = 1, .page = 8, .delayMs = 1000, .lastPage = true}) {
    fields().expose("itemCount", &itemCount);
}

void page08::setUpPuzzle() {
    itemCount = 0;
    hideActor("ACTlumoHist01Page08_lumoContent");
    hideActor("ACTcochonHist01Page08_cochonContent");
    addListener(events::TouchBegin, this, &page08::onTouchBeginItem);
    addListener(events::TouchEnd, this, &page08::onTouchEndItem);
    addListener(events::EnterFrame, this, &page08::enterFrameToutManger);
}

void page08::onTouchBeginItem(engine::TouchEvent& event) {
    auto* touched = event.targetAs<engine::DisplayObject>();
    if (!touched) return;
    for (int i = 1; i <= items; ++i) {
        if (touched->name() != itemName(i)) continue;
        heldBy_[touched->name()] = event.touchPointId();
        soundLumoV06::playhabit02();
        addListener(events::EnterFrame, this, &page08::enterFrameDropItem);
        return;
    }
}

void page08::onTouchEndItem(engine::TouchEvent&) { removeListener(events::EnterFrame, this, &page08::enterFrameDropItem); }

void page08::enterFrameDropItem() {
    auto* pigMouth = childByName("ACThitTestCochonHist01Page08");
    auto* lumoMouth = childByName("ACThitTestLumoHist01Page08");
    for (int i = 1; i <= items; ++i) {
        auto* item = childByName(itemName(i));
        if (!item) continue;
        const bool pig = pigMouth && item->hitTestObject(*pigMouth);
        const bool lumo = !pig && lumoMouth && item->hitTestObject(*lumoMouth);
        if (!pig && !lumo) continue;
        if (pig)
            cochonMangeItem();
        else
            lumoMangeItem();
        item->setY(belowTheScreen);
        if (auto held = heldBy_.find(item->name()); held != heldBy_.end()) item->stopTouchDrag(held->second);
        removeListener(events::EnterFrame, this, &page08::enterFrameDropItem);
    }
}

void page08::cochonMangeItem() {
    itemCount += 1;
    if (auto* pig = clip("ACTcochonHist01Page08_img")) pig->gotoAndPlay(2);
    soundLumoV06::playmanger();
}

void page08::lumoMangeItem() {
    itemCount += 1;
    if (auto* lumo = clip("ACTlumoHist01Page08_img")) lumo->gotoAndPlay(2);
    soundLumoV06::playmanger();
}

void page08::enterFrameToutManger() {
    if (itemCount != items) return;
    startTimerStarWin();
    removeListener(events::EnterFrame, this, &page08::enterFrameToutManger);
    removeListener(events::EnterFrame, this, &page08::enterFrameDropItem);
}

void page08::reveal() {
    hideActor("ACTlumoHist01Page08_lumoMecontent");
    hideActor("ACTcochonHist01Page08_cochonMecontent");
    showActor("ACTlumoHist01Page08_lumoContent");
    showActor("ACTcochonHist01Page08_cochonContent");
    if (auto* lumo = clip("ACTlumoHist01Page08_img")) lumo->gotoAndStop(lumoFullFrame);
    if (auto* pig = clip("ACTcochonHist01Page08_img")) pig->gotoAndStop(pigFullFrame);
}

}  // namespace book
