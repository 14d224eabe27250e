#pragma once

#include <memory>

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/time/Timer.hpp"

namespace book::story4 {

// Page 6, the last of the story: lay five pebbles on the pile; Lumo falls
// asleep and snores, and the story ends.
class hist04Page06 : public StoryPage {
public:
    hist04Page06();

    int caillouCount = 0;

protected:
    void setUpPuzzle() override;

private:
    using Check = void (hist04Page06::*)();
    void enterFrameCaillou01() { caillouPose(1, &hist04Page06::enterFrameCaillou01); }
    void enterFrameCaillou02() { caillouPose(2, &hist04Page06::enterFrameCaillou02); }
    void enterFrameCaillou03() { caillouPose(3, &hist04Page06::enterFrameCaillou03); }
    void enterFrameCaillou04() { caillouPose(4, &hist04Page06::enterFrameCaillou04); }
    void enterFrameCaillou05() { caillouPose(5, &hist04Page06::enterFrameCaillou05); }
    // A pebble touching the place is laid at once, even mid-drag, and only once.
    void caillouPose(int pebble, Check check);
    void enterFrameAllCaillou();
    void timerRonfleComplete();
    void onTouchTapACTlumoBaille(engine::TouchEvent& event);
    void onTouchTapACTlumoRonfle(engine::TouchEvent& event);

    // From falling asleep to the star.
    std::shared_ptr<engine::Timer> timerRonfle;

    static constexpr int pebbles = 5;
    ChildSeries cailloux = declareSeries("ACTcaillou%02dHist04Page06_poserBoule", pebbles);
    Child ACTzoneHist04Page06 = declare("ACTzoneHist04Page06");
    Child ACTallCaillouHist04Page06_rocher = declare("ACTallCaillouHist04Page06_rocher", {.frames = pebbles + 1});
    Child ACTlumoHist04Page06_baille = declare("ACTlumoHist04Page06_baille");
    Child ACTlumoHist04Page06_img = declare("ACTlumoHist04Page06_img", {.frames = 2});
    Child ACTlumo2Hist04Page06_ronflerFort = declare("ACTlumo2Hist04Page06_ronflerFort");
    Child ACTlumo2Hist04Page06_img = declare("ACTlumo2Hist04Page06_img", {.frames = 2});
};

}  // namespace book::story4
