/*
 * Declares the foliage page, whose two flags link the touch handlers, which set them, to the frame
 * listener, which reads them.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story3 {

// Page 3: two clumps of foliage pushed aside, and the pig jumps out from
// behind them.
class hist03Page03 : public StoryPage {
public:
    hist03Page03();

    // The constructor exposes both flags by address under these same names, so a renamed flag
    // needs its string looked at too.
    bool feuilleD = false;
    bool feuilleG = false;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTouchFeuillageD(engine::TouchEvent& event);
    void onTouchFeuillageG(engine::TouchEvent& event);
    void enterFrameFeuillage();

    Child ACTfeuillageDHist03Page03 = declare("ACTfeuillageDHist03Page03");
    Child ACTfeuillageGHist03Page03 = declare("ACTfeuillageGHist03Page03");
    Child ACTcochonHist03Page03_img = declare("ACTcochonHist03Page03_img", {.frames = 2});
    Child ACTcochonHist03Page03_mouhahaha = declare("ACTcochonHist03Page03_mouhahaha");
    Child ACTlapinHist03Page03_img = declare("ACTlapinHist03Page03_img", {.frames = 2});
    Child ACTrenardHist03Page03_img = declare("ACTrenardHist03Page03_img", {.frames = 2});
};

}  // namespace book::story3
