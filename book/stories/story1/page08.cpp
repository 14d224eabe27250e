/*
 * Runs a page where items are dragged to two eaters until they are all gone. A touch on an item
 * notes which finger holds it and switches on enterFrameDropItem(), which tests the items against
 * both eaters and counts the eaten ones in itemCount. enterFrameToutManger() watches that count
 * from the start and begins the win when it equals the number of items.
 */
#include "book/stories/story1/page08.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story1 {

namespace events = engine::events;

namespace {
constexpr double belowTheScreen = 2000;
}  // namespace

page08::page08()
    : StoryPage({.story = 1,
                 .page = 8,
                 .delayMs = 1000,
                 .lastPage = true,
                 .waitingGlintOn = {"dropedItem_1_persoDrag", "dropedItem_2_persoDrag", "dropedItem_3_persoDrag",
                                    "dropedItem_4_persoDrag", "dropedItem_5_persoDrag", "dropedItem_6_persoDrag",
                                    "dropedItem_7_persoDrag", "dropedItem_8_persoDrag", "dropedItem_9_persoDrag",
                                    "dropedItem_10_persoDrag"}}) {
    fields().expose("itemCount", &itemCount);
}

void page08::setUpPuzzle() {
    itemCount = 0;
    ACTlumoHist01Page08_lumoContent.hide();
    ACTcochonHist01Page08_cochonContent.hide();
    addListener(events::TouchBegin, this, &page08::onTouchBeginItem);
    addListener(events::TouchEnd, this, &page08::onTouchEndItem);
    addListener(events::EnterFrame, this, &page08::enterFrameToutManger);
}

void page08::onTouchBeginItem(engine::TouchEvent& event) {
    auto* touched = event.targetAs<engine::DisplayObject>();
    if (!touched) return;
    for (const auto& item : dropedItems) {
        // The listener sits on the whole page, so the name decides whether the touched object is
        // one of the items; a touch on something else changes nothing.
        if (touched->name() != item.name()) continue;
        // Kept under the item's name for enterFrameDropItem(), which gets no touch event to read
        // the finger's id from.
        heldBy_[touched->name()] = event.touchPointId();
        soundLumoV06::playhabit02();
        addListener(events::EnterFrame, this, &page08::enterFrameDropItem);
        return;
    }
}

void page08::onTouchEndItem(engine::TouchEvent&) { removeListener(events::EnterFrame, this, &page08::enterFrameDropItem); }

void page08::enterFrameDropItem() {
    for (const auto& each : dropedItems) {
        auto* item = each.get();
        if (!item) continue;
        const bool pig = each.overlaps(ACThitTestCochonHist01Page08);
        // An item over both areas goes to the pig alone, so it is counted once.
        const bool lumo = !pig && each.overlaps(ACThitTestLumoHist01Page08);
        if (!pig && !lumo) continue;
        if (pig)
            cochonMangeItem();
        else
            lumoMangeItem();
        // Takes the eaten item away from both areas, so that it is not eaten and counted again.
        item->setY(belowTheScreen);
        // The finger may still be down, and a drag left running could bring the item back into
        // view.
        if (auto held = heldBy_.find(item->name()); held != heldBy_.end()) item->stopTouchDrag(held->second);
        removeListener(events::EnterFrame, this, &page08::enterFrameDropItem);
    }
}

void page08::cochonMangeItem() {
    itemCount += 1;
    ACTcochonHist01Page08_img.gotoAndPlay(2);
    soundLumoV06::playmanger();
}

void page08::lumoMangeItem() {
    itemCount += 1;
    ACTlumoHist01Page08_img.gotoAndPlay(2);
    soundLumoV06::playmanger();
}

void page08::enterFrameToutManger() {
    // The test is for equality, so each item must add exactly one to the count.
    if (itemCount != dropedItems.count()) return;
    startTimerStarWin();
    removeListener(events::EnterFrame, this, &page08::enterFrameToutManger);
    removeListener(events::EnterFrame, this, &page08::enterFrameDropItem);
}

void page08::reveal() {
    ACTlumoHist01Page08_lumoMecontent.hide();
    ACTcochonHist01Page08_cochonMecontent.hide();
    ACTlumoHist01Page08_lumoContent.show();
    ACTcochonHist01Page08_cochonContent.show();
    ACTlumoHist01Page08_img.gotoAndStop(lumoFullFrame);
    ACTcochonHist01Page08_img.gotoAndStop(pigFullFrame);
}

}  // namespace book::story1
