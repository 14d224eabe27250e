/*
 * Runs a page where a tilted fridge spills its items while it is held. The press starts a timer
 * and the release stops it; each tick makes one item, which falls to the floor line through a
 * frame handler of its own. dropCount joins the two halves: the ticks raise it, and
 * enterFrameDropCount() watches it and ends the page at ten.
 */
#include "book/stories/story1/page07.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story1 {

namespace events = engine::events;

namespace {
constexpr int items = 10;
constexpr double floorLine = 657;
constexpr double tiltedFridge = -50;
}  // namespace

page07::page07() : StoryPage({.story = 1, .page = 7, .hasA2 = true, .waitingGlintOn = {"ACTfrigoPage07"}}) {
    fields().expose("dropCount", &dropCount);
    fields().expose("speedY", &speedY);
}

void page07::setUpPuzzle() {
    // Must exist before the fridge can be touched, as both touch handlers use the timer without a
    // null check.
    timerDropItem = engine::Timer::create(200, items);
    timerDropItem->addListener(events::TimerTick, this, &page07::timerDropItemListener);
    dropedItemList.clear();
    speedY = 0;
    dropCount = 0;
    ACTlumo2Hist01Page07_img.hide();
    ACTlumo2Hist01Page07_lumoTriste.hide();
    ACTfrigoPage07.listen(events::TouchBegin, this, &page07::onDragFrigo);
    ACTfrigoPage07.listen(events::TouchEnd, this, &page07::onDropFrigo);
    addListener(events::EnterFrame, this, &page07::enterFrameDropCount);
}

void page07::onDragFrigo(engine::TouchEvent& event) {
    if (auto* box = ACTfrigoPage07.get()) {
        box->setRotation(tiltedFridge);
        box->startTouchDrag(event.touchPointId());
    }
    moveText(pageA2);
    timerDropItem->start(player()->scheduler());
    ACTcochonHist01Page07_img.gotoAndStop(2);
    soundLumoV06::playboiteTombe();
}

void page07::onDropFrigo(engine::TouchEvent& event) {
    if (auto* box = ACTfrigoPage07.get()) box->stopTouchDrag(event.touchPointId());
    timerDropItem->stop();
}

void page07::timerDropItemListener() {
    dropCount += 1;
    auto* box = ACTfrigoPage07.clip();
    auto item = DropedItems.make();
    if (item) {
        if (box) item->setPosition({box->x(), box->y()});
        // It falls out under the finger holding the fridge: the release there
        // is the fridge's.
        item->setTouchEnabled(false);
        addChild(item);
        // The count has already gone up, so the first item shows frame 1 and the tenth shows frame
        // 10.
        if (auto* drawing = dynamic_cast<engine::Clip*>(item.get())) drawing->gotoAndStop(dropCount);
        dropedItemList.push_back(item);
    }
    // The new item starts from rest. Items still in the air slow down with it, since they all
    // share this speed.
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
    // One item alone moves 1, then 2, then 3, which makes 6 after three frames. Two items in the
    // air raise the speed twice a frame and fall faster.
    speedY += 1;
    item.setY(item.y() + speedY);
    // An item at 650 with a speed of 12 would reach 662 and is set back to 657.
    if (item.y() > floorLine) item.setY(floorLine);
}

void page07::enterFrameDropCount() {
    if (dropCount < items) return;
    // This page ends without the win timer: the first frame that sees ten drops finishes it, and
    // removing the handler below keeps that from happening twice.
    starWinArrow();
    moveText(pageB);
    ACTlumo2Hist01Page07_img.show();
    ACTlumo2Hist01Page07_lumoTriste.show();
    ACTlumoHist01Page07_lumoMecontent.hide();
    ACTlumoHist01Page07_img.hide();
    magieAnim.hide();
    ACTfrigoPage07.stopListening(events::TouchEnd, this, &page07::onDropFrigo);
    ACTfrigoPage07.stopListening(events::TouchBegin, this, &page07::onDragFrigo);
    removeListener(events::EnterFrame, this, &page07::enterFrameDropCount);
}

}  // namespace book::story1
