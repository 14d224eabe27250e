/*
 * A single per-frame check passes the five pieces of armour to wear(), which shows the worn
 * version of a piece and sets its flag when the piece's armureName matches its own name. With the
 * five flags set, it starts the win timer. reveal() ends the check and replaces the separate worn
 * pieces with Lumo's picture at armouredFrame.
 */
#include "book/stories/story5/hist05Page01.hpp"

#include "book/behaviours/DragAndDropArmure.hpp"

namespace book::story5 {

namespace events = engine::events;

hist05Page01::hist05Page01()
    : StoryPage({.story = 5,
                 .page = 1,
                 .delayMs = 1000,
                 .waitingGlintOn = {"ACTcasqueHist05Page01_persoDrag", "ACTtorseHist05Page01_persoDrag",
                                    "ACTbouclierHist05Page01_persoDrag", "ACTepauletteDHist05Page01_persoDrag",
                                    "ACTepauletteGHist05Page01_persoDrag"}}) {
    fields().expose("casqueON", &casqueON);
    fields().expose("bouclierON", &bouclierON);
    fields().expose("torseON", &torseON);
    fields().expose("epauletteDON", &epauletteDON);
    fields().expose("epauletteGON", &epauletteGON);
}

void hist05Page01::setUpPuzzle() {
    ACTcasqueHist05Page01ON.hide();
    ACTbouclierHist05Page01ON.hide();
    ACTtorseHist05Page01ON.hide();
    ACTepauletteDHist05Page01ON.hide();
    ACTepauletteGHist05Page01ON.hide();
    ACTlumoHist05Page01_lumoTriste.hide();
    // wear() only ever sets these flags, so they must be cleared here or the puzzle would begin
    // already solved.
    casqueON = false;
    bouclierON = false;
    torseON = false;
    epauletteDON = false;
    epauletteGON = false;
    addListener(events::EnterFrame, this, &hist05Page01::enterFrameArmureON);
}

void hist05Page01::wear(const Child& piece, const Child& worn, bool& flag) {
    // The cast gives null both for an absent child and for one of another class; either way the
    // flag keeps its value.
    auto* armour = dynamic_cast<DragAndDropArmure*>(piece.get());
    if (!armour || armour->armureName != armour->name()) return;
    worn.show();
    flag = true;
}

void hist05Page01::enterFrameArmureON() {
    wear(ACTcasqueHist05Page01_persoDrag, ACTcasqueHist05Page01ON, casqueON);
    wear(ACTbouclierHist05Page01_persoDrag, ACTbouclierHist05Page01ON, bouclierON);
    wear(ACTtorseHist05Page01_persoDrag, ACTtorseHist05Page01ON, torseON);
    wear(ACTepauletteDHist05Page01_persoDrag, ACTepauletteDHist05Page01ON, epauletteDON);
    wear(ACTepauletteGHist05Page01_persoDrag, ACTepauletteGHist05Page01ON, epauletteGON);
    // The check is not removed here, so this line runs frame after frame until reveal(); it relies
    // on a repeated start of the running timer doing nothing.
    if (casqueON && bouclierON && torseON && epauletteDON && epauletteGON) startTimerStarWin();
}

void hist05Page01::reveal() {
    // Has to stop before the pieces are hidden below: the names still match, so the next frame
    // would show them again.
    removeListener(events::EnterFrame, this, &hist05Page01::enterFrameArmureON);
    ACTlumoHist05Page01_lumoTriste.show();
    ACTlumoHist05Page01_lumoNormal.hide();
    ACTlumoHist05Page01_img.gotoAndStop(armouredFrame);
    ACTcasqueHist05Page01ON.hide();
    ACTbouclierHist05Page01ON.hide();
    ACTtorseHist05Page01ON.hide();
    ACTepauletteDHist05Page01ON.hide();
    ACTepauletteGHist05Page01ON.hide();
}

}  // namespace book::story5
