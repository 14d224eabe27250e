/*
 * Declares the ghost page, which holds a timer of its own between the touch and the start of the
 * win timer. Its other members are the children that are hidden, shown or played as the sheet
 * comes off.
 */
#pragma once

#include <memory>

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/time/Timer.hpp"

namespace book::story3 {

// Page 2: one touch pulls the sheet off the ghost, and the fox is under it,
// laughing.
class hist03Page02 : public StoryPage {
public:
    hist03Page02();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTouchFantome(engine::TouchEvent& event);
    void timerEnleveDrapComplete();

    // Null until setUpPuzzle() creates it, and replaced by a new timer if that runs again.
    std::shared_ptr<engine::Timer> timerEnleveDrap;

    Child ACTFantomeHist03Page02 = declare("ACTFantomeHist03Page02");
    Child ACTFantome02Hist03Page02_img = declare("ACTFantome02Hist03Page02_img");
    Child ACTyeuxRenardHist03Page02 = declare("ACTyeuxRenardHist03Page02");
    Child ACTrenardHist03Page02_img = declare("ACTrenardHist03Page02_img", {.frames = 2});
    Child ACTrenardHist03Page02_renardRire = declare("ACTrenardHist03Page02_renardRire");
    Child ACTdrapHist03Page02_neige = declare("ACTdrapHist03Page02_neige");
    // Declared with the label reveal() jumps to, where the fox's clip is declared with a frame
    // count; a renamed label has to be changed in both places.
    Child ACTlapin02Hist03Page02_img = declare("ACTlapin02Hist03Page02_img", {.labels = {"lapinPasPeur"}});
    Child ACTlapin02Hist03Page02_lapinTriste = declare("ACTlapin02Hist03Page02_lapinTriste");
    Child ACTlapin02Hist03Page02_lapinRire = declare("ACTlapin02Hist03Page02_lapinRire");
    Child ACTyeuxLapinHist03Page02 = declare("ACTyeuxLapinHist03Page02");
};

}  // namespace book::story3
