#include "book/stories/story1/page05.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

namespace {
constexpr const char* pair = "ACTlumoEtCochon";
constexpr double driftPerFrame = 5;
}  // namespace

page05::page05() : StoryPage({.story = 1, .page = 5, .delayMs = 500}) {}

void page05::setUpPuzzle() {
    auto* both = childByName(pair);
    if (both) LumoEtCochonInitialPosX = both->x();
    for (const char* name : {"ACTlumoHist01Page05_lumoNormal", "ACTlumoHist01Page05_img",
                             "ACTcochonHist01Page05_cochonContent", "ACTcochonHist01Page05_img"})
        hideActor(name);
    if (auto* start = childByName("zone01")) zone = engine::Rect::of(start->x(), start->y(), 350, 1);
    if (both) {
        both->addListener(events::TouchBegin, this, &page05::dragCarotteTerre01);
        both->addListener(events::TouchEnd, this, &page05::dropCarotteTerre01);
    }
    addListener(events::EnterFrame, this, &page05::enterFrameCollision);
    addListener(events::EnterFrame, this, &page05::enterFrameGoBack);
}

void page05::dragCarotteTerre01(engine::TouchEvent& event) {
    if (auto* both = childByName(pair)) both->startTouchDrag(event.touchPointId(), false, zone);
    soundLumoV06::playtirerCochon();
}

void page05::dropCarotteTerre01(engine::TouchEvent& event) {
    if (auto* both = childByName(pair)) both->stopTouchDrag(event.touchPointId());
    soundLumoV06::playlacheCochon();
}

void page05::enterFrameCollision() {
    auto* both = childByName(pair);
    auto* goal = childByName("stopDragZone");
    if (both && goal && both->hitTestObject(*goal)) startTimerStarWin();
}

void page05::enterFrameGoBack() {
    auto* both = childByName(pair);
    if (both && both->x() < LumoEtCochonInitialPosX) both->setX(both->x() + driftPerFrame);
}

void page05::reveal() {
    removeListener(events::EnterFrame, this, &page05::enterFrameCollision);
    removeListener(events::EnterFrame, this, &page05::enterFrameGoBack);
    for (const char* name : {"ACTlumoHist01Page05_lumoNormal", "ACTlumoHist01Page05_img",
                             "ACTcochonHist01Page05_cochonContent", "ACTcochonHist01Page05_img"})
        showActor(name);
    hideActor(pair);
}

}  // namespace book
