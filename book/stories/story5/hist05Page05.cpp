/*
 * Places three doors at random and waits for a tap on the third, which wins wherever it stands.
 * The other two open and shut at each tap and move the text to pageC until the right door is
 * found. Finding it calls startTimerStarWin() and sets bonnePorteTrouver, which changes what later
 * taps do. reveal() then swaps the pictures.
 */
#include "book/stories/story5/hist05Page05.hpp"

#include <array>
#include <cmath>

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story5 {

namespace events = engine::events;

namespace {
// The doors' x for each draw: door 1, door 2, door 3 (the right one).
constexpr std::array<std::array<double, 3>, 3> places = {{{511, 747, 981}, {747, 981, 511}, {981, 511, 747}}};
}  // namespace

hist05Page05::hist05Page05()
    : StoryPage({.story = 5,
                 .page = 5,
                 .delayMs = 800,
                 .hasC = true,
                 .waitingGlintOn = {"ACTporte01Hist05Page05", "ACTporte02Hist05Page05", "ACTporte03Hist05Page05"}}) {
    fields().expose("bonnePorteTrouver", &bonnePorteTrouver);
    fields().expose("porteOuverte01", &porteOuverte01);
    fields().expose("porteOuverte02", &porteOuverte02);
}

void hist05Page05::setUpPuzzle() {
    bonnePorteTrouver = false;
    charge_randomPorte();
    ACTlumoHist05Page05_lumoContent.hide();
    porteOuverte01 = true;
    porteOuverte02 = true;
    if (auto* porte = ACTporte01Hist05Page05.get())
        porte->addListener(events::TouchBegin, this, &hist05Page05::onTapPorte01);
    if (auto* porte = ACTporte02Hist05Page05.get())
        porte->addListener(events::TouchBegin, this, &hist05Page05::onTapPorte02);
    if (auto* porte = ACTporte03Hist05Page05.get())
        porte->addListener(events::TouchBegin, this, &hist05Page05::onTapPorte03);
}

// The rows of places are rotations of the same three positions, so no two doors share a place, and
// three of the six possible orders can come up.
void hist05Page05::charge_randomPorte() {
    auto* runtime = player();
    if (!runtime) return;
    // 1, 2 or 3 with equal chance; a draw of exactly 0 leaves the doors where they stand.
    const int k = static_cast<int>(std::ceil(3 * runtime->platform().random->next()));
    // A draw of 0.5 gives ceil(1.5) = 2, the second row: door 1 goes to 747, door 2 to 981 and
    // door 3 to 511. The test also keeps the index k - 1 within the table.
    if (k < 1 || k > 3) return;
    const auto& x = places[static_cast<size_t>(k - 1)];
    const Child* doors[] = {&ACTporte01Hist05Page05, &ACTporte02Hist05Page05, &ACTporte03Hist05Page05};
    for (size_t i = 0; i < 3; ++i)
        if (auto* door = doors[i]->get()) door->setX(x[i]);
}

// The flag tells what the tap will do: from true the door goes to openFrame, from false back to
// closedFrame. Wrong doors go on toggling after the right one is found, only without the text
// change.
void hist05Page05::toggle(const Child& porte, bool& porteOuverte) {
    if (!bonnePorteTrouver) moveText(pageC);
    if (porteOuverte) {
        porteOuverte = false;
        porte.gotoAndStop(openFrame);
        soundLumoV06::playportePlacard();
    } else {
        porteOuverte = true;
        porte.gotoAndStop(closedFrame);
        soundLumoV06::playporteFerme();
    }
}

void hist05Page05::onTapPorte01(engine::TouchEvent&) { toggle(ACTporte01Hist05Page05, porteOuverte01); }

void hist05Page05::onTapPorte02(engine::TouchEvent&) { toggle(ACTporte02Hist05Page05, porteOuverte02); }

void hist05Page05::onTapPorte03(engine::TouchEvent&) {
    // The listener stays on the door, so a later tap repeats the sound but can't call
    // startTimerStarWin() a second time.
    if (bonnePorteTrouver) {
        soundLumoV06::playhaaaa();
        return;
    }
    soundLumoV06::playportePlacard();
    ACTporte03Hist05Page05.gotoAndStop(openFrame);
    startTimerStarWin();
    bonnePorteTrouver = true;
    soundLumoV06::playhaaaa();
}

void hist05Page05::reveal() {
    ACTlumoHist05Page05_lumoContent.show();
    ACTlumoHist05Page05_lumoTriste.hide();
    ACTlumoHist05Page05_img.gotoAndStop(2);
}

}  // namespace book::story5
