/*
 * Three characters are rolled along their own tracks, each with its own timer, x pair and mud
 * count. A touch starts the drag and adds the move and end handlers; a move turns the character
 * and starts its mud timer; a tick of that timer adds a stage of mud and one count. The end of the
 * touch stops the drag and removes the two handlers. A per-frame check completes the page once the
 * three counts are high enough.
 */
#include "book/stories/story4/hist04Page04.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story4 {

namespace events = engine::events;

namespace {
// Fewer than the six mud stages, so one character can get muddier still while the others catch up.
constexpr int muddyEnough = 3;
// Lumo's mud comes ten times faster than his friends'.
constexpr double lumoClockMs = 20;
constexpr double friendClockMs = 200;
// Widths measured rightwards from each character's marker: with the marker at x 100, Lumo's track
// runs from 100 to 740.
constexpr double lumoTrack = 640;
constexpr double lapinTrack = 650;
constexpr double cochonTrack = 700;
}  // namespace

hist04Page04::hist04Page04()
    : StoryPage({.story = 4,
                 .page = 4,
                 .waitingGlintOn = {"ACTlumoHist04Page04", "ACTlapinHist04Page04", "ACTcochonHist04Page04"}}) {
    fields().expose("lumoCount", &lumoCount);
    fields().expose("lapinCount", &lapinCount);
    fields().expose("cochonCount", &cochonCount);
    fields().expose("rotationAmount", &rotationAmount);
    fields().expose("prevLumoX", &prevLumoX);
    fields().expose("curLumoX", &curLumoX);
    fields().expose("prevLapinX", &prevLapinX);
    fields().expose("curLapinX", &curLapinX);
    fields().expose("prevCochonX", &prevCochonX);
    fields().expose("curCochonX", &curCochonX);
}

// The marker gives the left end and the height of the track. Without a marker the result is a
// default rectangle.
engine::Rect hist04Page04::trackFrom(const Child& marker, double width) const {
    const auto* m = marker.get();
    // One unit high: the character only moves sideways.
    return m ? engine::Rect::of(m->x(), m->y(), width, 1) : engine::Rect{};
}

void hist04Page04::setUpPuzzle() {
    lumoCount = 0;
    lapinCount = 0;
    cochonCount = 0;
    rotationAmount = 10;

    prevLumoX = 0;
    curLumoX = 0;
    // Made before the touch listener goes on, because moveLumo() dereferences this pointer without
    // a test; the same holds for the two friends' timers.
    timerLumo = engine::Timer::create(lumoClockMs, 1);
    timerLumo->addListener(events::TimerTick, this, &hist04Page04::onTimerLumo);
    zoneLumo = trackFrom(repereLumo, lumoTrack);
    ACTlumoHist04Page04.listen(events::TouchBegin, this, &hist04Page04::dragLumo);

    prevLapinX = 0;
    curLapinX = 0;
    timerLapin = engine::Timer::create(friendClockMs, 1);
    timerLapin->addListener(events::TimerTick, this, &hist04Page04::onTimerLapin);
    zoneLapin = trackFrom(repereLapin, lapinTrack);
    if (auto* lapin = ACTlapinHist04Page04.get())
        lapin->addListener(events::TouchBegin, this, &hist04Page04::dragLapin);

    prevCochonX = 0;
    curCochonX = 0;
    timerCochon = engine::Timer::create(friendClockMs, 1);
    timerCochon->addListener(events::TimerTick, this, &hist04Page04::onTimerCochon);
    zoneCochon = trackFrom(repereCochon, cochonTrack);
    if (auto* cochon = ACTcochonHist04Page04.get())
        cochon->addListener(events::TouchBegin, this, &hist04Page04::dragCochon);

    addListener(events::EnterFrame, this, &hist04Page04::enterFrameAllCount);
}

// The drag is tied to the id of the touch that began it, and stopRolling() hands back the id from
// the end event to stop it.
void hist04Page04::startRolling(const Child& who, const engine::Rect& track, engine::TouchEvent& event) {
    soundLumoV06::playboue();
    who.gotoAndStop(2);
    if (auto* clip = who.get()) clip->startTouchDrag(event.touchPointId(), false, track);
}

// Keeps the last two x positions and turns by their order, not by their distance: going from 300
// to 301 or from 300 to 340 both add 10 degrees.
void hist04Page04::roll(const Child& who, engine::Timer& mudClock, std::int32_t& prevX, std::int32_t& curX,
                        engine::TouchEvent& event) {
    // Started before the direction is known, so a move that leaves x unchanged still works up mud.
    mudClock.start(player()->scheduler());
    prevX = curX;
    // The cast drops the fraction: a move from 300.2 to 300.8 reads as 300 twice and turns
    // nothing.
    curX = static_cast<std::int32_t>(event.stageX());
    auto* clip = who.get();
    if (!clip) return;
    // Rolling left turns anticlockwise, right clockwise (y points down).
    if (prevX > curX) clip->setRotation(clip->rotation() - rotationAmount);
    if (prevX < curX) clip->setRotation(clip->rotation() + rotationAmount);
}

void hist04Page04::stopRolling(const Child& who, engine::TouchEvent& event) {
    if (auto* clip = who.get()) clip->stopTouchDrag(event.touchPointId());
}

void hist04Page04::dragLumo(engine::TouchEvent& event) {
    startRolling(ACTlumoHist04Page04, zoneLumo, event);
    // Listened to only from the touch to its end, so a move outside a drag neither turns Lumo nor
    // muddies him.
    ACTlumoHist04Page04.listen(events::TouchMove, this, &hist04Page04::moveLumo);
    ACTlumoHist04Page04.listen(events::TouchEnd, this, &hist04Page04::dropLumo);
}

void hist04Page04::moveLumo(engine::TouchEvent& event) {
    roll(ACTlumoHist04Page04, *timerLumo, prevLumoX, curLumoX, event);
}

void hist04Page04::dropLumo(engine::TouchEvent& event) {
    stopRolling(ACTlumoHist04Page04, event);
    ACTlumoHist04Page04.stopListening(events::TouchMove, this, &hist04Page04::moveLumo);
    ACTlumoHist04Page04.stopListening(events::TouchEnd, this, &hist04Page04::dropLumo);
}

void hist04Page04::onTimerLumo() {
    if (auto* mud = boueLumo.clip()) mud->nextFrame();
    // Counted even when there is no mud clip to step, so completion does not hang on the picture.
    lumoCount += 1;
}

void hist04Page04::dragLapin(engine::TouchEvent& event) {
    // The rabbit follows Lumo's path with his own track, timer and x pair; rolling one character
    // leaves the others' state alone.
    startRolling(ACTlapinHist04Page04, zoneLapin, event);
    ACTlapinHist04Page04.listen(events::TouchMove, this, &hist04Page04::moveLapin);
    ACTlapinHist04Page04.listen(events::TouchEnd, this, &hist04Page04::dropLapin);
}

void hist04Page04::moveLapin(engine::TouchEvent& event) {
    roll(ACTlapinHist04Page04, *timerLapin, prevLapinX, curLapinX, event);
}

void hist04Page04::dropLapin(engine::TouchEvent& event) {
    stopRolling(ACTlapinHist04Page04, event);
    ACTlapinHist04Page04.stopListening(events::TouchMove, this, &hist04Page04::moveLapin);
    ACTlapinHist04Page04.stopListening(events::TouchEnd, this, &hist04Page04::dropLapin);
}

void hist04Page04::onTimerLapin() {
    if (auto* mud = boueLapin.clip()) mud->nextFrame();
    // Three counts need at least 600 ms of this timer, against 60 ms for Lumo's.
    lapinCount += 1;
}

void hist04Page04::dragCochon(engine::TouchEvent& event) {
    startRolling(ACTcochonHist04Page04, zoneCochon, event);
    ACTcochonHist04Page04.listen(events::TouchMove, this, &hist04Page04::moveCochon);
    ACTcochonHist04Page04.listen(events::TouchEnd, this, &hist04Page04::dropCochon);
}

void hist04Page04::moveCochon(engine::TouchEvent& event) {
    roll(ACTcochonHist04Page04, *timerCochon, prevCochonX, curCochonX, event);
}

void hist04Page04::dropCochon(engine::TouchEvent& event) {
    stopRolling(ACTcochonHist04Page04, event);
    // Both handlers come off here and go on again at the next touch, in step with the drag itself.
    ACTcochonHist04Page04.stopListening(events::TouchMove, this, &hist04Page04::moveCochon);
    ACTcochonHist04Page04.stopListening(events::TouchEnd, this, &hist04Page04::dropCochon);
}

void hist04Page04::onTimerCochon() {
    if (auto* mud = boueCochon.clip()) mud->nextFrame();
    cochonCount += 1;
}

void hist04Page04::enterFrameAllCount() {
    // Counts may overshoot, so each is tested against a minimum: 5, 3 and 3 pass, while 9, 9 and 2
    // wait.
    if (lumoCount < muddyEnough || lapinCount < muddyEnough || cochonCount < muddyEnough) return;
    // Removed first, so that no later frame can complete the page a second time.
    removeListener(events::EnterFrame, this, &hist04Page04::enterFrameAllCount);
    // Skips the win timer that the story's other pages start, and the constructor accordingly sets
    // no delayMs.
    completeDirectly();
}

}  // namespace book::story4
