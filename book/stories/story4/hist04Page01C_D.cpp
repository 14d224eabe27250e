/*
 * A per-frame check waits until no piece of eggshell overlaps the hatchling's zone, then starts
 * the win timer. It removes itself and hides the zone at that moment, so a piece dragged back
 * afterwards changes nothing.
 */
#include "book/stories/story4/hist04Page01C_D.hpp"

#include <algorithm>

namespace book::story4 {

namespace events = engine::events;

// This clip's first and final states stand in for A and B; the final one is
// spelled with a capital P.
hist04Page01C_D::hist04Page01C_D()
    : StoryPage({.story = 4,
                 .page = 1,
                 .delayMs = 1000,
                 .firstLabel = "histoire04page01_C",
                 .finalLabel = "histoire04Page01_D",
                 .waitingGlintOn = {"ACTcoquilleOeufs01_persoDrag", "ACTcoquilleOeufs02_persoDrag",
                                    "ACTcoquilleOeufs03_persoDrag", "ACTcoquilleOeufs04_persoDrag"}}) {
    fields().expose("pageD", &pageD);
}

void hist04Page01C_D::setUpPuzzle() {
    pageC = pageA;
    // pageD is this class's own exposed field; the other three names come from the base class.
    pageD = pageB;
    addListener(events::EnterFrame, this, &hist04Page01C_D::onEnterFrameCoquilleSorti);
}

void hist04Page01C_D::onEnterFrameCoquilleSorti() {
    // One piece still in the zone is enough to wait: three off and one on gives true.
    const bool covered = std::any_of(coquilles.begin(), coquilles.end(),
                                     [this](const Child& piece) { return piece.overlaps(ACTzoneLumosaure); });
    if (covered) return;
    startTimerStarWin();
    removeListener(events::EnterFrame, this, &hist04Page01C_D::onEnterFrameCoquilleSorti);
    ACTzoneLumosaure.hide();
}

void hist04Page01C_D::starWinArrow() {
    StoryPage::starWinArrow();
    // Repeats the removal made at the win; it matters if this runs while the check is still
    // registered.
    removeListener(events::EnterFrame, this, &hist04Page01C_D::onEnterFrameCoquilleSorti);
}

void hist04Page01C_D::reveal() { ACTlumoHist04Page01CD_img.gotoAndStop(2); }

}  // namespace book::story4
