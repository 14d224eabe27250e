/*
 * Two zones each accept one tap, which brings out the friend hiding there and adds one to
 * dinoCount. A per-frame check starts the win timer when both are out, and reveal() then changes
 * Lumo's sad face for the laughing one.
 */
#include "book/stories/story4/hist04Page03.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story4 {

namespace events = engine::events;

namespace {
// Must equal the number of zones that setUpPuzzle() listens to, because the check below tests for
// exactly this count.
constexpr int friendsHiding = 2;
}  // namespace

hist04Page03::hist04Page03()
    : StoryPage({.story = 4,
                 .page = 3,
                 .delayMs = 1000,
                 .waitingGlintOn = {"ACTlapinZoneHist04Page03", "ACTcochonZoneHist04Page03"}}) {
    fields().expose("dinoCount", &dinoCount);
}

void hist04Page03::setUpPuzzle() {
    ACTlapinHist04Page03_lapinContent.hide();
    ACTcochonHist04Page03_cochonContent.hide();
    ACTlumoHist04Page03_lumoRire.hide();
    dinoCount = 0;
    if (auto* zone = ACTlapinZoneHist04Page03.get())
        zone->addListener(events::TouchBegin, this, &hist04Page03::onTapLapin);
    if (auto* zone = ACTcochonZoneHist04Page03.get())
        zone->addListener(events::TouchBegin, this, &hist04Page03::onTapCochon);
    addListener(events::EnterFrame, this, &hist04Page03::enterFrameAllOut);
}

void hist04Page03::onTapLapin(engine::TouchEvent&) {
    soundLumoV06::playsautpetit();
    ACTlapinHist04Page03_lapinContent.show();
    ACTlapinHist04Page03_img.gotoAndStop(2);
    // This keeps the rabbit to one count; a second tap on him would otherwise make 2 and win with
    // the pig still hidden.
    if (auto* zone = ACTlapinZoneHist04Page03.get())
        zone->removeListener(events::TouchBegin, this, &hist04Page03::onTapLapin);
    // Found, the hiding place is scenery again: it keeps no touches from the actors behind it.
    ACTlapinZoneHist04Page03.takeNoTouches();
    dinoCount += 1;
}

void hist04Page03::onTapCochon(engine::TouchEvent&) {
    soundLumoV06::playsautpetit();
    ACTcochonHist04Page03_cochonContent.show();
    ACTcochonHist04Page03_img.gotoAndStop(2);
    // The same guard for the pig, whichever of the two is found first.
    if (auto* zone = ACTcochonZoneHist04Page03.get())
        zone->removeListener(events::TouchBegin, this, &hist04Page03::onTapCochon);
    ACTcochonZoneHist04Page03.takeNoTouches();
    dinoCount += 1;
}

void hist04Page03::enterFrameAllOut() {
    if (dinoCount != friendsHiding) return;
    startTimerStarWin();
    // dinoCount stays at 2 from now on, so a check left in place would pass again on the next
    // frame.
    removeListener(events::EnterFrame, this, &hist04Page03::enterFrameAllOut);
}

void hist04Page03::reveal() {
    ACTlumoHist04Page03_img.gotoAndStop(2);
    ACTlumoHist04Page03_lumoRire.show();
    ACTlumoHist04Page03_lumoTriste.hide();
}

}  // namespace book::story4
