#pragma once

#include <memory>

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/time/Timer.hpp"
#include "engine/time/Tween.hpp"

namespace book::story3 {

// Page 5: a knock at the door, and Lumo, dressed as a witch, comes in
// laughing. The text moves on at the reveal and the star follows a second
// later.
class hist03Page05 : public StoryPage {
public:
    hist03Page05();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTouchPorte(engine::TouchEvent& event);
    // Its own completion: the text and the reveal now, the star a second later.
    void timerStarWinComplete(engine::Event& event);
    void timerStarWinComplete2();

    std::shared_ptr<engine::Tween> myTweenX;
    std::shared_ptr<engine::Tween> myTweenY;
    std::shared_ptr<engine::Timer> timerStarWin2;

    Child ACTporteHist03Page05_toctocPorte = declare("ACTporteHist03Page05_toctocPorte");
    Child ACTlumoHist03Page05_img = declare("ACTlumoHist03Page05_img");
    Child ACTlumoHist03Page05_hihihiSorciere = declare("ACTlumoHist03Page05_hihihiSorciere");
    Child ACTcochonHist03Page05_img = declare("ACTcochonHist03Page05_img", {.frames = 2});
    Child ACTcochonHist03Page05_cochonTriste = declare("ACTcochonHist03Page05_cochonTriste");
    Child ACTcochonHist03Page05_cochonEtonne = declare("ACTcochonHist03Page05_cochonEtonne");
    Child ACTlapinHist03Page05_img = declare("ACTlapinHist03Page05_img", {.frames = 2});
    Child ACTlapinHist03Page05_lapinTriste = declare("ACTlapinHist03Page05_lapinTriste");
    Child ACTlapinHist03Page05_lapinEtonne = declare("ACTlapinHist03Page05_lapinEtonne");
    Child ACTrenardHist03Page05_img = declare("ACTrenardHist03Page05_img", {.frames = 2});
    Child ACTrenardHist03Page05_renardTriste = declare("ACTrenardHist03Page05_renardTriste");
    Child ACTrenardHist03Page05_renardEtonne = declare("ACTrenardHist03Page05_renardEtonne");
    Child ACTlampeHist03Page05_img = declare("ACTlampeHist03Page05_img", {.frames = 2});
    Child ACTlampeHist03Page05_lampe = declare("ACTlampeHist03Page05_lampe");
    Child ACTlampeHist03Page05_lampe2 = declare("ACTlampeHist03Page05_lampe2");
};

}  // namespace book::story3
