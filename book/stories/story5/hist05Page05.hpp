#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story5 {

// Page 5: find the princess behind one of three doors, placed anew at every showing.
class hist05Page05 : public StoryPage {
public:
    hist05Page05();

    bool bonnePorteTrouver = false;
    // true: the next tap opens the door.
    bool porteOuverte01 = true;
    bool porteOuverte02 = true;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void charge_randomPorte();
    void onTapPorte01(engine::TouchEvent& event);
    void onTapPorte02(engine::TouchEvent& event);
    void onTapPorte03(engine::TouchEvent& event);
    // A wrong door opens or closes at each tap.
    void toggle(const Child& porte, bool& porteOuverte);

    static constexpr int closedFrame = 1;
    static constexpr int openFrame = 2;
    Child ACTporte01Hist05Page05 = declare("ACTporte01Hist05Page05", {.frames = openFrame});
    Child ACTporte02Hist05Page05 = declare("ACTporte02Hist05Page05", {.frames = openFrame});
    Child ACTporte03Hist05Page05 = declare("ACTporte03Hist05Page05", {.frames = openFrame});
    Child ACTlumoHist05Page05_lumoTriste = declare("ACTlumoHist05Page05_lumoTriste");
    Child ACTlumoHist05Page05_lumoContent = declare("ACTlumoHist05Page05_lumoContent");
    Child ACTlumoHist05Page05_img = declare("ACTlumoHist05Page05_img", {.frames = 2});
};

}  // namespace book::story5
