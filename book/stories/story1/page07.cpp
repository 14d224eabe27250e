#include "book/stories/story1/page07.hpp"

#include "book/Book.hpp"
#include "book/services/soundLumoV06.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace book {

namespace events = engine::events;

namespace {
constexpr const char* fridge = "ACTfrigoPage07";
constexpr int items = 10;
constexpr double floorLine = 657;
constexpr double tiltedFridge = -50;
constexpr int emptyFridgeFrame = 12;
}  // namespace

page07::page07() : StoryPage({.story = 1, .page = 7, .hasA2 = true}) {
    fields().expose("dropCount", &dropCount);
    fields().expose("speedY", &speedY);
}

void page07::setUpPuzzle() {
    timerDropItem = engine::Timer::create(200, items);
    timerDropItem->addListener(events::TimerTick, this, &page07::timerDropItemListener);
    dropedItemList.clear();
    speedY = 0;
    dropCount = 0;
    hideActor("ACTlumo2Hist01Page07_img");
    hideActor("ACTlumo2Hist01Page07_lumoTriste");
    if (auto* box = childByName(fridge)) {
        box->addListener(events::TouchBegin, this, &page07::onDragFrigo);
        box->addListener(events::TouchEnd, this, &page07::onDropFrigo);
    }
    addListener(events::EnterFrame, this, &page07::enterFrameDropCount);
}

void page07::onDragFrigo(engine::TouchEvent& event) {
    if (auto* box = childByName(fridge)) {
        box->setRotation(tiltedFridge);
        box->startTouchDrag(event.touchPointId());
    }
    moveText(pageA2);
    timerDropItem->start();
    if (auto* pig = clip("ACTcochonHist01Page07_img")) pig->gotoAndStop(2);
    soundLumoV06::playboiteTombe();
}

void page07::onDropFrigo(engine::TouchEvent& event) {
    if (auto* box = childByName(fridge)) box->stopTouchDrag(event.touchPointId());
    timerDropItem->stop();
}

void page07::timerDropItemListener() {
    dropCount += 1;
    auto* box = clip(fridge);
    auto item = Book::current()->symbols().instantiateClass("DropedItems");
    if (item) {
        if (box) item->setPosition({box->x(), box->y()});
        addChild(item);
        if (auto* drawing = dynamic_cast<engine::Clip*>(item.get())) drawing->gotoAndStop(dropCount);
        dropedItemList.push_back(item);
    }
    speedY = 0;
    soundLumoV06::playtombe();
    if (box) box->nextFrame();
    if (item) {
        engine::DisplayObject* falling = item.get();
        item->addListener(events::EnterFrame,
                          engine::Handler::keyed(falling, "fall", [this, falling](engine::Event&) { fall(*falling); }));
    }
    if (dropCount == items && box) box->gotoAndStop(emptyFridgeFrame);
}

void page07::fall(engine::DisplayObject& item) {
    speedY += 1;
    item.setY(item.y() + speedY);
    if (item.y() > floorLine) item.setY(floorLine);
}

void page07::enterFrameDropCount() {
    if (dropCount < items) return;
    starWinArrow();
    moveText(pageB);
    showActor("ACTlumo2Hist01Page07_img");
    showActor("ACTlumo2Hist01Page07_lumoTriste");
    hideActor("ACTlumoHist01Page07_lumoMecontent");
    hideActor("ACTlumoHist01Page07_img");
    hideActor("magieAnim");
    if (auto* box = childByName(fridge)) {
        box->removeListener(events::TouchEnd, this, &page07::onDropFrigo);
        box->removeListener(events::TouchBegin, this, &page07::onDragFrigo);
    }
    removeListener(events::EnterFrame, this, &page07::enterFrameDropCount);
}

}  // namespace book
