#pragma once

#include <string>

#include "book/stories/StoryPage.hpp"

namespace book::story4 {

// Page 1, second clip: pull the four pieces of eggshell off the hatchling.
class hist04Page01C_D : public StoryPage {
public:
    hist04Page01C_D();

    std::string pageD;

protected:
    void setUpPuzzle() override;
    void reveal() override;
    void starWinArrow() override;

private:
    void onEnterFrameCoquilleSorti();

    ChildSeries coquilles = declareSeries("ACTcoquilleOeufs%02d_persoDrag", 4);
    Child ACTzoneLumosaure = declare("ACTzoneLumosaure");
    Child ACTlumoHist04Page01CD_img = declare("ACTlumoHist04Page01CD_img", {.frames = 2});
};

}  // namespace book::story4
