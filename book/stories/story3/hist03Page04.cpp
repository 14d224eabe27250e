/*
 * Drops three cones on the pig, in whichever order they are tapped. The three tap handlers share
 * one routine, which plays the fall, sets that cone's flag and picks the pig's reaction. A check
 * on every frame reads the same flags and starts the win timer when all three are set. The reveal
 * then swaps the sad figures for the happy ones.
 */
#include "book/stories/story3/hist03Page04.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story3 {

namespace events = engine::events;

hist03Page04::hist03Page04()
    : StoryPage({.story = 3,
                 .page = 4,
                 .delayMs = 2000,
                 .waitingGlintOn = {"ACTpinHist03Page04", "ACTpin2Hist03Page04", "ACTpin3Hist03Page04"}}) {
    fields().expose("pommePin1", &pommePin1);
    fields().expose("pommePin2", &pommePin2);
    fields().expose("pommePin3", &pommePin3);
}

void hist03Page04::setUpPuzzle() {
    pommePin1 = pommePin2 = pommePin3 = false;
    ACTlampe2Hist3Page4_lampe.hide();
    ACTlapinHist03Page04_lapinContent.hide();
    ACTrenardHist03Page04_renardContent.hide();
    ACTcochonHist03Page04_cochonContent.hide();
    ACTDentHist03Page04_donnerCadeau.hide();
    ACT2pinHist03Page04_feuille.hide();
    ACTpinHist03Page04.listen(events::TouchTap, this, &hist03Page04::onTouchPin);
    ACTpin2Hist03Page04.listen(events::TouchTap, this, &hist03Page04::onTouchPin2);
    ACTpin3Hist03Page04.listen(events::TouchTap, this, &hist03Page04::onTouchPin3);
    addListener(events::EnterFrame, this, &hist03Page04::enterFramePommePin);
}

// Each cone has its own handler, because the handler's address is what lets the shared routine
// remove the right listener.
void hist03Page04::onTouchPin(engine::TouchEvent&) { fall(ACTpinHist03Page04, pommePin1, &hist03Page04::onTouchPin); }
void hist03Page04::onTouchPin2(engine::TouchEvent&) {
    fall(ACTpin2Hist03Page04, pommePin2, &hist03Page04::onTouchPin2);
}
void hist03Page04::onTouchPin3(engine::TouchEvent&) {
    fall(ACTpin3Hist03Page04, pommePin3, &hist03Page04::onTouchPin3);
}

void hist03Page04::fall(const Child& cone, bool& fallen, void (hist03Page04::*handler)(engine::TouchEvent&)) {
    cone.gotoAndPlay(2);
    soundLumoV06::playsaut();
    // Set before the test below, so that the third cone counts itself. Set later, the pig would
    // only laugh at the last hit too.
    fallen = true;
    // A cone falls once: a second tap must not replay it or the pig's reaction.
    cone.stopListening(events::TouchTap, this, handler);
    // A fallen cone is a finished animation lying on the pig: it keeps no touches from him.
    cone.takeNoTouches();
    // If the cones fall in the order 2, 1, 3, the first two hits find a flag still false and play
    // the pig from frame 2; the third finds all three true and plays from "perdDent".
    if (pommePin1 && pommePin2 && pommePin3)
        ACTcochonHist03Page04_img.gotoAndPlay("perdDent");
    else
        ACTcochonHist03Page04_img.gotoAndPlay(2);
}

void hist03Page04::enterFramePommePin() {
    if (!pommePin1 || !pommePin2 || !pommePin3) return;
    startTimerStarWin();
    // The flags stay true from here on, so a check left in place would start the win timer again
    // on every frame.
    removeListener(events::EnterFrame, this, &hist03Page04::enterFramePommePin);
}

void hist03Page04::reveal() {
    ACTlapinHist03Page04_img.gotoAndStop(2);
    ACTrenardHist03Page04_img.gotoAndStop(2);
    // The pig may still be playing his last reaction; this stops him on the labelled frame, and is
    // skipped if there is no clip.
    if (auto* pig = ACTcochonHist03Page04_img.clip()) pig->gotoAndStop("cochonRigolo");
    ACTlampeHist03Page04_img.gotoAndStop(2);
    ACTlampe2Hist3Page4_lampe.show();
    ACTlapinHist03Page04_lapinContent.show();
    ACTrenardHist03Page04_renardContent.show();
    ACTcochonHist03Page04_cochonContent.show();
    ACTDentHist03Page04_donnerCadeau.show();
    ACTcochonHist03Page04_mouhahaha.hide();
    ACTrenardHist03Page04_renardTriste.hide();
    ACTlapinHist03Page04_lapinTriste.hide();
    ACTlampeHist03Page04_lampe.hide();
    ACT2pinHist03Page04_feuille.show();
}

}  // namespace book::story3
