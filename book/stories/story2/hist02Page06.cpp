/*
 * Runs a page where sweets are shared out between two characters, three each. A press starts a
 * drag and attaches that sweet's move and release handlers; a move into a character's zone gives
 * the sweet away at once, and a release takes it back to its home. The two counts link this to
 * enterFrameBonbon(), which moves a full character's zone away and starts the win timer when both
 * have their share.
 */
#include "book/stories/story2/hist02Page06.hpp"

#include <cstdio>

#include "book/services/soundLumoV06.hpp"
#include "engine/display/Container.hpp"

namespace book::story2 {

namespace events = engine::events;

namespace {
constexpr double givenX = 5000;   // a given sweet leaves the page's view
// Differs from givenX, so a removed zone and a given sweet do not end up at the same x.
constexpr double zoneGoneX = 4000;  // a character with three sweets takes no more
constexpr int share = 3;
}  // namespace

hist02Page06::hist02Page06()
    : StoryPage({.story = 2,
                 .page = 6,
                 .delayMs = 1000,
                 .lastPage = true,
                 .waitingGlintOn = {"bonbon01", "bonbon02", "bonbon03", "bonbon04", "bonbon05", "bonbon06"}}) {
    fields().expose("lumoBonbonCount", &lumoBonbonCount);
    fields().expose("lapinBonbonCount", &lapinBonbonCount);
}

engine::Handler hist02Page06::handler(const char* kind, int n, void (hist02Page06::*fn)(int, engine::TouchEvent&)) {
    char name[32];
    std::snprintf(name, sizeof name, "%sbonbon%02d", kind, n);
    // The key is the page plus a name such as endDragbonbon03, so a handler built again later
    // stands for the same one. endDragbonbon() relies on this to remove what beginDragbonbon()
    // added.
    return engine::Handler::keyed(this, name, [this, n, fn](engine::Event& event) {
        (this->*fn)(n, static_cast<engine::TouchEvent&>(event));
    });
}

void hist02Page06::setUpPuzzle() {
    for (const auto& sweet : posLapinBonbon) sweet.hide();
    for (const auto& sweet : posLumoBonbon) sweet.hide();
    ACTlumoHist02Page06_lumoContent.hide();
    ACTlapinHist02Page06_lapinContent.hide();
    ACTbonbonMangerHist02Page06_bonbon.hide();
    ACTbonbonMangerHist02Page06_img.hide();
    lumoBonbonCount = 0;
    lapinBonbonCount = 0;
    addListener(events::EnterFrame, this, &hist02Page06::enterFrameBonbon);
    for (int n = 1; n <= sweets; ++n)
        if (auto* sweet = bonbon.at(n).get())
            sweet->addListener(events::TouchBegin, handler("beginDrag", n, &hist02Page06::beginDragbonbon));
}

void hist02Page06::beginDragbonbon(int n, engine::TouchEvent& event) {
    auto* sweet = bonbon.at(n).get();
    if (!sweet) return;
    // Puts the sweet at the depth used for dragging; endDragbonbon() restores its old depth from
    // homes.
    setChildIndex(sweet, draggedIndex);
    sweet->startTouchDrag(event.touchPointId());
    soundLumoV06::playbonbonDrag();
    sweet->addListener(events::TouchEnd, handler("endDrag", n, &hist02Page06::endDragbonbon));
    sweet->addListener(events::TouchMove, handler("moveDrag", n, &hist02Page06::moveDragbonbon));
}

void hist02Page06::give(int n, int touchPointId, int& count, const ChildSeries& lying) {
    // Used without a null check, because moveDragbonbon() has already made sure that the sweet
    // exists.
    auto* sweet = bonbon.at(n).get();
    // The drag ends before the move, or the finger could pull the sweet back from givenX.
    sweet->stopTouchDrag(touchPointId);
    sweet->setX(givenX);
    count += 1;
    // Sweet n shows picture n of the character's series, so giving sweets 2 and 5 shows pictures 2
    // and 5, not the first two.
    lying.at(n).show();
    soundLumoV06::playpersoDrop();
}

void hist02Page06::moveDragbonbon(int n, engine::TouchEvent& event) {
    const Child& sweet = bonbon.at(n);
    if (!sweet.get()) return;
    // A character who has three takes no more, even before its zone leaves
    // at the next frame: two fingers may bring two sweets in one frame.
    if (lumoBonbonCount < share && sweet.overlaps(ACTzoneLumoHist02Page06))
        give(n, event.touchPointId(), lumoBonbonCount, posLumoBonbon);
    if (lapinBonbonCount < share && sweet.overlaps(ACTzoneLapinHist02Page06))
        give(n, event.touchPointId(), lapinBonbonCount, posLapinBonbon);
}

void hist02Page06::endDragbonbon(int n, engine::TouchEvent& event) {
    auto* sweet = bonbon.at(n).get();
    if (!sweet) return;
    sweet->stopTouchDrag(event.touchPointId());
    sweet->removeListener(events::TouchEnd, handler("endDrag", n, &hist02Page06::endDragbonbon));
    sweet->removeListener(events::TouchMove, handler("moveDrag", n, &hist02Page06::moveDragbonbon));
    // Sweets are numbered from 1 and homes from 0, so sweet 3 goes back to homes[2].
    const Home& home = homes[static_cast<size_t>(n - 1)];
    sweet->setPosition(home.at);
    setChildIndex(sweet, home.index);
    soundLumoV06::playerreur();
}

void hist02Page06::enterFrameBonbon() {
    // Once Lumo has three, the other branch is no longer reached; the rabbit's third sweet then
    // ends the page through the test below.
    if (lumoBonbonCount >= share) {
        if (auto* zone = ACTzoneLumoHist02Page06.get()) zone->setX(zoneGoneX);
    } else if (lapinBonbonCount >= share) {
        if (auto* zone = ACTzoneLapinHist02Page06.get()) zone->setX(zoneGoneX);
    }
    if (lumoBonbonCount >= share && lapinBonbonCount >= share) {
        startTimerStarWin();
        removeListener(events::EnterFrame, this, &hist02Page06::enterFrameBonbon);
    }
}

// The completion's first line comes before the star's.
void hist02Page06::starWinArrow() {
    log("bingo");
    StoryPage::starWinArrow();
}

void hist02Page06::reveal() {
    ACTlumoHist02Page06_lumoContent.show();
    ACTlumoHist02Page06_lumoMecontent.hide();
    ACTlumoHist02Page06_img.gotoAndStop(2);
    ACTlapinHist02Page06_lapinContent.show();
    ACTlapinHist02Page06_lapinMecontent.hide();
    ACTlapinHist02Page06_img.gotoAndStop(2);
    ACTbonbonMangerHist02Page06_bonbon.show();
    ACTbonbonMangerHist02Page06_img.show();
    // The sweets lying by the characters give way to the ACTbonbonMangerHist02Page06 pictures
    // shown just above.
    for (const auto& sweet : posLapinBonbon) sweet.hide();
    for (const auto& sweet : posLumoBonbon) sweet.hide();
}

}  // namespace book::story2
