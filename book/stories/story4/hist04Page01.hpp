#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story4 {

// Page 1: three taps crack the egg.
class hist04Page01 : public StoryPage {
public:
    hist04Page01();

    int tapCount = 0;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void oeufTap(engine::TouchEvent& event);
    void enterFrameTapCount();
    void oeufTap2(engine::TouchEvent& event);

    Child ACToeufHist04Page01 = declare("ACToeufHist04Page01");
    // One more crack per frame; then the wobble of the cracked egg.
    Child ACToeufHist04Page01_img = declare("ACToeufHist04Page01_img", {.frames = 4, .labels = {"oeufBouge"}});
};

}  // namespace book::story4
