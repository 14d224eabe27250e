/*
 * Runs a digging page. A tap on a spot turns it to its second frame and throws up earth where the
 * finger was; a tap on creuse05 also starts the win timer and ends the digging, and reveal() shows
 * the treasure. Spots are recognised by the name of the touched object.
 */
#include "book/stories/story2/hist02Page04.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story2 {

namespace events = engine::events;

void hist02Page04::setUpPuzzle() {
    curPt = {0, 0};
    Creuse05Hist02Page04_tresor.hide();
    allCreuses.clear();
    // These are pointers into creuse, which must keep its children in place while the page runs.
    for (const auto& spot : creuse) allCreuses.push_back(&spot);
    addListener(events::TouchBegin, this, &hist02Page04::onTapGround);
}

void hist02Page04::onTapGround(engine::TouchEvent& event) {
    auto* touched = dynamic_cast<engine::DisplayObject*>(event.target());
    if (!touched) return;
    for (const Child* spot : allCreuses) {
        if (touched->name() != spot->name()) continue;
        soundLumoV06::playposerBoule();
        spot->gotoAndStop(2);
        auto earth = AnimTerreTrou.make();
        // The spot is already dug by now, so a failure here only leaves out the thrown earth.
        if (!earth) continue;
        // Thrown sand only shows: the spots beneath it can still be dug.
        earth->setTouchEnabled(false);
        addChild(earth);
        if (auto* thrown = dynamic_cast<engine::Clip*>(earth.get())) thrown->gotoAndPlay(2);
        // The root scene's coordinates, which are the page's while both lie at the stage's origin.
        engine::DisplayObject* root = parent() ? parent()->parent() : nullptr;
        curPt = root ? root->globalToLocal(event.stagePoint()) : event.stagePoint();
        earth->setPosition(curPt);
    }
    // Tested after the loop, so the winning spot is dug like the others before the listener goes.
    if (touched->name() == "creuse05") {
        log("bingo");
        startTimerStarWin();
        removeListener(events::TouchBegin, this, &hist02Page04::onTapGround);
    }
}

void hist02Page04::reveal() {
    ACTlumoHist02Page04_img.gotoAndStop(2);
    ACTlapinHist02Page04_img.gotoAndStop(2);
    Creuse05Hist02Page04_tresor.show();
}

}  // namespace book::story2
