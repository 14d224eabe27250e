/*
 * Pairs a wheel to tap with a bridge that has a class of its own, and takes the bridge's frame
 * count from that class. The win hangs on the label pontC, which the page reads from the clip on
 * each frame.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "book/stories/story5/ACTpontHist05Page03.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story5 {

// Page 3: one turn of the wheel lowers the drawbridge.
class hist05Page03 : public StoryPage {
public:
    hist05Page03();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTapRoue(engine::TouchEvent& event);
    void enterFramePontValider();

    Child ACTroueHist05Page03 = declare("ACTroueHist05Page03");
    // The class is written with story5:: because this field has the same name and hides it inside
    // the page. The label must stay equal to the string tested in enterFramePontValider.
    Child ACTpontHist05Page03 = declare(
        "ACTpontHist05Page03",
        {.frames = story5::ACTpontHist05Page03::downFrame, .labels = {"pontC"}, .className = "ACTpontHist05Page03"});
    Child ACTchateauHist05Page03_couronne = declare("ACTchateauHist05Page03_couronne");
    Child ACTchateauHist05Page03_hublot = declare("ACTchateauHist05Page03_hublot");
    Child ACTchateauHist05Page03_img = declare("ACTchateauHist05Page03_img");
    Child ACTlumoHist05Page03_lumoEtonne = declare("ACTlumoHist05Page03_lumoEtonne");
    Child ACTlumoHist05Page03_img = declare("ACTlumoHist05Page03_img");
    Child ACTlumo02Hist05Page03_lumoContent = declare("ACTlumo02Hist05Page03_lumoContent");
    Child ACTlumo02Hist05Page03_img = declare("ACTlumo02Hist05Page03_img");
};

}  // namespace book::story5
