/*
 * Five per-frame checks share caillouPose(), which hides a pebble that reaches the zone, steps the
 * picture of the pile and counts. A sixth check sees the count reach five, swaps the waking Lumo
 * for the sleeping one and starts timerRonfle. Only when that timer completes does the win timer
 * start. Tapping Lumo, awake or asleep, replays the picture that goes with that state.
 */
#include "book/stories/story4/hist04Page06.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story4 {

namespace events = engine::events;

hist04Page06::hist04Page06()
    : StoryPage({.story = 4,
                 .page = 6,
                 .delayMs = 200,
                 .lastPage = true,
                 .waitingGlintOn = {"ACTcaillou01Hist04Page06_poserBoule", "ACTcaillou02Hist04Page06_poserBoule",
                                    "ACTcaillou03Hist04Page06_poserBoule", "ACTcaillou04Hist04Page06_poserBoule",
                                    "ACTcaillou05Hist04Page06_poserBoule"}}) {
    fields().expose("caillouCount", &caillouCount);
}

void hist04Page06::setUpPuzzle() {
    // Created before the checks, because enterFrameAllCaillou() uses it without a null test.
    timerRonfle = engine::Timer::create(2300, 1);
    ACTlumo2Hist04Page06_ronflerFort.hide();
    ACTlumo2Hist04Page06_img.hide();
    caillouCount = 0;
    addListener(events::EnterFrame, this, &hist04Page06::enterFrameCaillou01);
    addListener(events::EnterFrame, this, &hist04Page06::enterFrameCaillou02);
    addListener(events::EnterFrame, this, &hist04Page06::enterFrameCaillou03);
    addListener(events::EnterFrame, this, &hist04Page06::enterFrameCaillou04);
    addListener(events::EnterFrame, this, &hist04Page06::enterFrameCaillou05);
    addListener(events::EnterFrame, this, &hist04Page06::enterFrameAllCaillou);
    if (auto* awake = ACTlumoHist04Page06_baille.get())
        awake->addListener(events::TouchBegin, this, &hist04Page06::onTouchTapACTlumoBaille);
    // Set now although the sleeper is still hidden, so the later swap of figures needs no change
    // of listeners.
    if (auto* asleep = ACTlumo2Hist04Page06_ronflerFort.get())
        asleep->addListener(events::TouchBegin, this, &hist04Page06::onTouchTapACTlumoRonfle);
}

void hist04Page06::caillouPose(int pebble, Check check) {
    const Child& caillou = cailloux.at(pebble);
    if (!caillou.overlaps(ACTzoneHist04Page06)) return;
    caillou.hide();
    // The pile has one frame more than there are pebbles: from frame 1, five steps end on frame 6.
    if (auto* pile = ACTallCaillouHist04Page06_rocher.clip()) pile->nextFrame();
    soundLumoV06::playposerObjet();
    caillouCount += 1;
    // The check passed in is the caller itself; the other pebbles' checks keep running.
    removeListener(events::EnterFrame, this, check);
}

// The text is final as Lumo falls asleep; the star waits for his snore.
void hist04Page06::enterFrameAllCaillou() {
    // A pebble counts once, so the count meets five exactly and cannot jump past it.
    if (caillouCount != pebbles) return;
    timerRonfle->addListener(events::TimerComplete, this, &hist04Page06::timerRonfleComplete);
    timerRonfle->start(player()->scheduler());
    soundLumoV06::playronfler();
    ACTlumo2Hist04Page06_img.gotoAndPlay(2);
    moveText(pageB);
    ACTlumo2Hist04Page06_img.show();
    ACTlumoHist04Page06_img.hide();
    ACTlumo2Hist04Page06_ronflerFort.show();
    ACTlumoHist04Page06_baille.hide();
    // The count stays at five, so without this the snore, the picture and the timer's listener
    // would be set off again on the next frame.
    removeListener(events::EnterFrame, this, &hist04Page06::enterFrameAllCaillou);
}

void hist04Page06::timerRonfleComplete() { startTimerStarWin(); }

void hist04Page06::onTouchTapACTlumoBaille(engine::TouchEvent&) { ACTlumoHist04Page06_img.gotoAndPlay(2); }

void hist04Page06::onTouchTapACTlumoRonfle(engine::TouchEvent&) { ACTlumo2Hist04Page06_img.gotoAndPlay(2); }

}  // namespace book::story4
