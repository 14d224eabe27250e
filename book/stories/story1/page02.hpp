/*
 * Declares a page that tests for its solution on each frame instead of on release.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story1 {

// Page 2: the hero is flown over to the sad squirrel.
class page02 : public StoryPage {
public:
    page02();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTouchBeginLumo(engine::TouchEvent& event);
    void onTouchEndLumo(engine::TouchEvent& event);
    // Removes itself at the first overlap, so the puzzle is solved only once.
    void enterFrameLumoSpin();

    Child ACTlumoPage02_persoDrag = declare("ACTlumoPage02_persoDrag", {.frames = 2});
    // Used only for its box, as the target of the overlap test.
    Child ACThitTestEcureuil = declare("ACThitTestEcureuil");
    Child ACTlumo02Page02_lumoContent = declare("ACTlumo02Page02_lumoContent");
    // Takes no touches, and plays from frame 2 once the page completes.
    Child ACTlumoVolePage02 = declare("ACTlumoVolePage02", {.frames = 2});
    Child ACTecureuilHist01Page02_ecureuilTriste = declare("ACTecureuilHist01Page02_ecureuilTriste");
    Child ACTecureuilHist01Page02_ecureuilContent = declare("ACTecureuilHist01Page02_ecureuilContent");
    Child ACTecureuilHist01Page02_img = declare("ACTecureuilHist01Page02_img");
};

}  // namespace book::story1
