/*
 * Runs a page where two figures are dragged, each to its own landing place, in either order. Three
 * frame handlers share allOnGround: one for each figure adds 1 when it lands, and the third starts
 * the win timer at 2. The third also watches the shared bulleVisible flag and moves the text when
 * it is false.
 */
#include "book/stories/story2/hist02Page02.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book::story2 {

namespace events = engine::events;

hist02Page02::hist02Page02()
    : StoryPage({.story = 2,
                 .page = 2,
                 .delayMs = 1,
                 .hasA2 = true,
                 .waitingGlintOn = {"ACTlumoHist02Page02_persoDrag", "ACTlapinHist02Page02_persoDrag"}}) {
    fields().expose("allOnGround", &allOnGround);
}

void hist02Page02::setUpPuzzle() {
    // A pick-up on an earlier page must not start this page in its second state.
    soundLumoV06::bulleVisible = true;
    allOnGround = 0;
    ACTlumo02Hist02Page02_lumoNormal.hide();
    ACTlumo02Hist02Page02_img.hide();
    ACTlapin02Hist02Page02_lapinContent.hide();
    ACTlapin02Hist02Page02_img.hide();
    addListener(events::EnterFrame, this, &hist02Page02::enterFrameDropLumo);
    addListener(events::EnterFrame, this, &hist02Page02::enterFrameDropLapin);
    addListener(events::EnterFrame, this, &hist02Page02::enterFrameAllOnGround);
}

void hist02Page02::enterFrameDropLumo() {
    // Tested on each frame, so touching the landing place is enough and no release is needed.
    if (!ACTlumoHist02Page02_persoDrag.overlaps(ACTdestinationFinalHist02Page02)) return;
    ACTlumoHist02Page02_persoDrag.hide();
    ACTlumo02Hist02Page02_lumoNormal.show();
    ACTlumo02Hist02Page02_img.show();
    allOnGround += 1;
    soundLumoV06::playsautpetit();
    // The check ends with the landing; otherwise one figure could add again and reach 2 on its
    // own.
    removeListener(events::EnterFrame, this, &hist02Page02::enterFrameDropLumo);
}

void hist02Page02::enterFrameDropLapin() {
    if (!ACTlapinHist02Page02_persoDrag.overlaps(ACTdestinationFinalLapinHist02Page02)) return;
    ACTlapinHist02Page02_persoDrag.hide();
    ACTlapin02Hist02Page02_lapinContent.show();
    ACTlapin02Hist02Page02_img.show();
    allOnGround += 1;
    soundLumoV06::playsautpetit();
    removeListener(events::EnterFrame, this, &hist02Page02::enterFrameDropLapin);
}

void hist02Page02::enterFrameAllOnGround() {
    if (allOnGround >= 2) {
        startTimerStarWin();
        removeListener(events::EnterFrame, this, &hist02Page02::enterFrameAllOnGround);
    }
    // Runs on each frame until both have landed, so moveText() has to bear repeated calls with the
    // same target.
    if (!soundLumoV06::bulleVisible) moveText(pageA2);
}

}  // namespace book::story2
