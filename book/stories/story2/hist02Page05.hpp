/*
 * Declares the chest page: a series of keys, the ACTtrouClef child, and the pictures and moods
 * that its end state needs. Besides the set-up and the reveal, it overrides the star step of
 * StoryPage.
 */
#pragma once

#include "book/stories/StoryPage.hpp"

namespace book::story2 {

// Page 5: four keys for a locked chest; only the third one opens it.
class hist02Page05 : public StoryPage {
public:
    hist02Page05()
        : StoryPage({.story = 2,
                     .page = 5,
                     .delayMs = 1,
                     .waitingGlintOn = {"ACTclef01", "ACTclef02", "ACTclef03", "ACTclef04"}}) {}

protected:
    void setUpPuzzle() override;
    void starWinArrow() override;
    void reveal() override;

private:
    void enterFrameBonneClef();

    // Gives the names ACTclef01 to ACTclef04, which the glint list in the constructor repeats, so
    // a change in the number of keys touches both.
    ChildSeries ACTclef = declareSeries("ACTclef%02d", 4);
    Child ACTtrouClef = declare("ACTtrouClef");
    Child ACTcoffreHist02Page05_img = declare("ACTcoffreHist02Page05_img", {.frames = 2});
    Child ACTlumoHist02Page05_img = declare("ACTlumoHist02Page05_img", {.frames = 2});
    // Each figure's two moods are children of their own, apart from its two-frame picture.
    Child ACTlumoHist02Page05_lumoMecontent = declare("ACTlumoHist02Page05_lumoMecontent");
    Child ACTlumoHist02Page05_lumoContent = declare("ACTlumoHist02Page05_lumoContent");
    Child ACTlapinHist02Page05_img = declare("ACTlapinHist02Page05_img", {.frames = 2});
    Child ACTlapinHist02Page05_lapinNormal = declare("ACTlapinHist02Page05_lapinNormal");
    Child ACTlapinHist02Page05_lapinContent = declare("ACTlapinHist02Page05_lapinContent");
};

}  // namespace book::story2
