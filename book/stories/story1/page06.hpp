/*
 * Declares a page that one tap completes, with a public flag that tells the first tap from the
 * repeats and children that the handlers show, hide or animate.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story1 {

// Page 6: tickle the hungry tummy.
class page06 : public StoryPage {
public:
    page06();

    // The next tummy tap still starts the completion.
    bool ventreToucher = true;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTapVentre(engine::TouchEvent& event);

    Child ACTlumoVentreHist01Page06 = declare("ACTlumoVentreHist01Page06");
    // Two frames are declared because each tap plays this picture from frame 2.
    Child ACTlumoHist01Page06_img = declare("ACTlumoHist01Page06_img", {.frames = 2});
    Child ACTcochonHist01Page06_cochonEtonne = declare("ACTcochonHist01Page06_cochonEtonne");
    Child ACTcochonHist01Page06_cochonContent = declare("ACTcochonHist01Page06_cochonContent");
    Child ACTcochonHist01Page06_img = declare("ACTcochonHist01Page06_img", {.frames = 2});
};

}  // namespace book::story1
