/*
 * Declares a page whose touch and frame handlers work together through one flag.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story1 {

// Page 1: touching the hero sets him spinning.
class page01 : public StoryPage {
public:
    page01();

    // Raised by swipeLumo() and not lowered again until setUpPuzzle() runs.
    bool lumoSpin = false;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void swipeLumo(engine::TouchEvent& event);
    void enterFrameLumoSpin();

    Child ACTlumoPage01 = declare("ACTlumoPage01");
    // Needs two frames because the spin is played from frame 2.
    Child ACTlumo02Page01_img = declare("ACTlumo02Page01_img", {.frames = 2});
    Child ACTlumo02Page01_lumoNormal = declare("ACTlumo02Page01_lumoNormal");
    Child ACTfondHist01Page01 = declare("ACTfondHist01Page01", {.frames = 2});
};

}  // namespace book::story1
