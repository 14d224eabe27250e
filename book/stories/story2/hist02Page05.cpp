/*
 * Watches the third key on every frame until its okCle flag is set, then starts the win timer and
 * stops watching. The key's own class handles the dragging; the page only reads the result, and
 * reveal() swaps the faces and hides the key.
 */
#include "book/stories/story2/hist02Page05.hpp"

#include "book/behaviours/DragAndDropClef.hpp"

namespace book::story2 {

namespace events = engine::events;

void hist02Page05::setUpPuzzle() {
    ACTlumoHist02Page05_lumoContent.hide();
    ACTlapinHist02Page05_lapinContent.hide();
    addListener(events::EnterFrame, this, &hist02Page05::enterFrameBonneClef);
}

void hist02Page05::enterFrameBonneClef() {
    auto* key = dynamic_cast<DragAndDropClef*>(ACTclef.at(3).get());
    // A missing key or one not yet accepted is no error: the next frame asks again.
    if (!key || !key->okCle) return;
    startTimerStarWin();
    removeListener(events::EnterFrame, this, &hist02Page05::enterFrameBonneClef);
}

// The completion's first line comes before the star's.
void hist02Page05::starWinArrow() {
    log("bingo");
    StoryPage::starWinArrow();
}

void hist02Page05::reveal() {
    ACTlumoHist02Page05_lumoContent.show();
    ACTlumoHist02Page05_lumoMecontent.hide();
    ACTlumoHist02Page05_img.gotoAndStop(2);
    ACTlapinHist02Page05_lapinContent.show();
    ACTlapinHist02Page05_lapinNormal.hide();
    ACTlapinHist02Page05_img.gotoAndStop(2);
    ACTcoffreHist02Page05_img.gotoAndStop(2);
    ACTclef.at(3).hide();
}

}  // namespace book::story2
