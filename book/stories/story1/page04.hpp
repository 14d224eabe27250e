/*
 * Declares a page with one touch handler and pairs of actors that change places at completion.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story1 {

// Page 4: catch the mouse.
class page04 : public StoryPage {
public:
    page04();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTapSouris(engine::TouchEvent& event);

    // This mouse takes the touch and is hidden at completion; the next one is hidden at set-up and
    // takes its place.
    Child ACTsourisHist01Page04 = declare("ACTsourisHist01Page04");
    Child ACTsouris2Hist01Page04_souris = declare("ACTsouris2Hist01Page04_souris");
    // The two pairs change in opposite directions: lumoNormal gives way to lumoMecontent, but
    // renardMecontent to renardContent.
    Child ACTlumoHist01Page04_lumoNormal = declare("ACTlumoHist01Page04_lumoNormal");
    Child ACTlumoHist01Page04_lumoMecontent = declare("ACTlumoHist01Page04_lumoMecontent");
    Child ACTlumoHist01Page04_img = declare("ACTlumoHist01Page04_img", {.frames = 2});
    Child ACTrenardHist01Page04_renardMecontent = declare("ACTrenardHist01Page04_renardMecontent");
    Child ACTrenardHist01Page04_renardContent = declare("ACTrenardHist01Page04_renardContent");
    Child ACTrenardHist01Page04_img = declare("ACTrenardHist01Page04_img", {.frames = 2});
};

}  // namespace book::story1
