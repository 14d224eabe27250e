#pragma once

#include "book/stories/StoryPage.hpp"

namespace book::story2 {

// Page 2: Lumo and the rabbit are dragged out of the boat, each onto a
// landing place on the beach.
class hist02Page02 : public StoryPage {
public:
    hist02Page02();

    int allOnGround = 0;

protected:
    void setUpPuzzle() override;

private:
    void enterFrameDropLumo();
    void enterFrameDropLapin();
    void enterFrameAllOnGround();

    Child ACTlumoHist02Page02_persoDrag = declare("ACTlumoHist02Page02_persoDrag");
    Child ACTlapinHist02Page02_persoDrag = declare("ACTlapinHist02Page02_persoDrag");
    Child ACTdestinationFinalHist02Page02 = declare("ACTdestinationFinalHist02Page02");
    Child ACTdestinationFinalLapinHist02Page02 = declare("ACTdestinationFinalLapinHist02Page02");
    Child ACTlumo02Hist02Page02_img = declare("ACTlumo02Hist02Page02_img");
    Child ACTlumo02Hist02Page02_lumoNormal = declare("ACTlumo02Hist02Page02_lumoNormal");
    Child ACTlapin02Hist02Page02_img = declare("ACTlapin02Hist02Page02_img");
    Child ACTlapin02Hist02Page02_lapinContent = declare("ACTlapin02Hist02Page02_lapinContent");
};

}  // namespace book::story2
