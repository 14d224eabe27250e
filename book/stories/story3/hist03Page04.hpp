/*
 * Declares the pine cone page, built around three cones that behave alike and one pig clip with a
 * class of its own. The flags record which cones are down and are all that the handlers and the
 * frame listener share.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story3 {

// Page 4: three pine cones fall on the pig one after the other; the third
// knocks out a tooth.
class hist03Page04 : public StoryPage {
public:
    hist03Page04();

    // One flag for each cone, set in fall() and cleared only by setUpPuzzle(). The constructor
    // exposes them by address under their own names.
    bool pommePin1 = false;
    bool pommePin2 = false;
    bool pommePin3 = false;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTouchPin(engine::TouchEvent& event);
    void onTouchPin2(engine::TouchEvent& event);
    void onTouchPin3(engine::TouchEvent& event);
    void enterFramePommePin();
    // What every fall does: the cone drops once, and the pig takes the hit.
    void fall(const Child& cone, bool& fallen, void (hist03Page04::*handler)(engine::TouchEvent&));

    // Has to stand above the three cones: members are initialised in the order they are declared,
    // and each cone's declare() reads it.
    ChildNeeds falling = {.frames = 2};
    Child ACTpinHist03Page04 = declare("ACTpinHist03Page04", falling);
    Child ACTpin2Hist03Page04 = declare("ACTpin2Hist03Page04", falling);
    Child ACTpin3Hist03Page04 = declare("ACTpin3Hist03Page04", falling);
    // The frame count covers the clip's own cues, the last of which is on frame 77. Both labels
    // are jumped to by the page, "perdDent" at the third cone and "cochonRigolo" in reveal(), and
    // className is the string under which registerPages() adds the pig's class.
    Child ACTcochonHist03Page04_img = declare(
        "ACTcochonHist03Page04_img",
        {.frames = 78, .labels = {"perdDent", "cochonRigolo"}, .className = "ACTcochonHist03Page04_img"});
    Child ACTcochonHist03Page04_mouhahaha = declare("ACTcochonHist03Page04_mouhahaha");
    Child ACTcochonHist03Page04_cochonContent = declare("ACTcochonHist03Page04_cochonContent");
    Child ACTDentHist03Page04_donnerCadeau = declare("ACTDentHist03Page04_donnerCadeau");
    Child ACTlapinHist03Page04_img = declare("ACTlapinHist03Page04_img", {.frames = 2});
    Child ACTlapinHist03Page04_lapinTriste = declare("ACTlapinHist03Page04_lapinTriste");
    Child ACTlapinHist03Page04_lapinContent = declare("ACTlapinHist03Page04_lapinContent");
    Child ACTrenardHist03Page04_img = declare("ACTrenardHist03Page04_img", {.frames = 2});
    Child ACTrenardHist03Page04_renardTriste = declare("ACTrenardHist03Page04_renardTriste");
    Child ACTrenardHist03Page04_renardContent = declare("ACTrenardHist03Page04_renardContent");
    Child ACTlampeHist03Page04_img = declare("ACTlampeHist03Page04_img", {.frames = 2});
    Child ACTlampeHist03Page04_lampe = declare("ACTlampeHist03Page04_lampe");
    Child ACTlampe2Hist3Page4_lampe = declare("ACTlampe2Hist3Page4_lampe");
    Child ACT2pinHist03Page04_feuille = declare("ACT2pinHist03Page04_feuille");
};

}  // namespace book::story3
