/*
 * A per-frame check for each of the three characters calls plonge(), which swaps the figure on the
 * bank for the bathing one at the first contact with the water. The check then sets its flag and
 * removes itself. A fourth check starts the win timer when the three flags are set. The pig's
 * check also starts a timer for his grumble.
 */
#include "book/stories/story4/hist04Page05.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story4 {

namespace events = engine::events;

hist04Page05::hist04Page05()
    : StoryPage({.story = 4,
                 .page = 5,
                 .delayMs = 800,
                 .waitingGlintOn = {"ACTlumoHist04Page05_persoDrag", "ACTlapinHist04Page05_persoDrag",
                                    "ACTcochonHist04Page05_persoDrag"}}) {
    fields().expose("lumoIn", &lumoIn);
    fields().expose("lapinIn", &lapinIn);
    fields().expose("cochonIn", &cochonIn);
}

void hist04Page05::setUpPuzzle() {
    // Must exist before the checks are added: the pig's check uses it without a null test.
    timerCochon = engine::Timer::create(1000, 1);
    // The bathing figures and their pictures stay out of sight until plonge() shows them.
    ACTlumo02Hist04Page05_lumoRire.hide();
    ACTlumo02Hist04Page05_img.hide();
    ACTlapin02Hist04Page05_lapinRire.hide();
    ACTlapin02Hist04Page05_img.hide();
    ACTcochon02Hist04Page05_cochonMecontent.hide();
    ACTcochon02Hist04Page05_img.hide();
    lumoIn = false;
    lapinIn = false;
    cochonIn = false;
    addListener(events::EnterFrame, this, &hist04Page05::enterFrameLumoIn);
    addListener(events::EnterFrame, this, &hist04Page05::enterFrameLapinIn);
    addListener(events::EnterFrame, this, &hist04Page05::enterFrameCochonIn);
    addListener(events::EnterFrame, this, &hist04Page05::enterFrameAllDinosIn);
}

// Returns true when the swap has been made. The caller must then remove its check, or a lasting
// overlap could play the splash again frame after frame.
bool hist04Page05::plonge(const Child& surLaRive, const Child& dansLeau, const Child& dansLeauImg) {
    if (!surLaRive.overlaps(ACTdansEau)) return false;
    surLaRive.hide();
    dansLeau.show();
    dansLeauImg.show();
    soundLumoV06::playmer();
    return true;
}

void hist04Page05::enterFrameLumoIn() {
    if (!plonge(ACTlumoHist04Page05_persoDrag, ACTlumo02Hist04Page05_lumoRire, ACTlumo02Hist04Page05_img)) return;
    lumoIn = true;
    removeListener(events::EnterFrame, this, &hist04Page05::enterFrameLumoIn);
}

void hist04Page05::enterFrameLapinIn() {
    if (!plonge(ACTlapinHist04Page05_persoDrag, ACTlapin02Hist04Page05_lapinRire, ACTlapin02Hist04Page05_img))
        return;
    lapinIn = true;
    removeListener(events::EnterFrame, this, &hist04Page05::enterFrameLapinIn);
}

void hist04Page05::enterFrameCochonIn() {
    if (!plonge(ACTcochonHist04Page05_persoDrag, ACTcochon02Hist04Page05_cochonMecontent,
                ACTcochon02Hist04Page05_img))
        return;
    cochonIn = true;
    removeListener(events::EnterFrame, this, &hist04Page05::enterFrameCochonIn);
    // Added once per setup, since this check removes itself in the same call; the listener goes on
    // before the start so that it is there when the second is up.
    timerCochon->addListener(events::TimerComplete, this, &hist04Page05::timerCochonComplete);
    timerCochon->start(player()->scheduler());
}

void hist04Page05::timerCochonComplete() { soundLumoV06::playcochonMecontent(); }

void hist04Page05::enterFrameAllDinosIn() {
    // The characters may go in in any order; with Lumo and the pig in and the rabbit out, the page
    // keeps waiting.
    if (!lumoIn || !lapinIn || !cochonIn) return;
    startTimerStarWin();
    removeListener(events::EnterFrame, this, &hist04Page05::enterFrameAllDinosIn);
}

// The water zone serves only the overlap tests, and those have ended once the three flags are set.
void hist04Page05::reveal() { ACTdansEau.hide(); }

}  // namespace book::story4
