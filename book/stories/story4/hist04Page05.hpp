#pragma once

#include <memory>

#include "book/stories/StoryPage.hpp"
#include "engine/time/Timer.hpp"

namespace book::story4 {

// Page 5: drag Lumo, the rabbit and the pig into the water.
class hist04Page05 : public StoryPage {
public:
    hist04Page05();

    bool lumoIn = false;
    bool lapinIn = false;
    bool cochonIn = false;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void enterFrameLumoIn();
    void enterFrameLapinIn();
    void enterFrameCochonIn();
    void enterFrameAllDinosIn();
    void timerCochonComplete();
    // A character touching the water is in it at once, even mid-drag: the one
    // on the bank gives way to the one bathing.
    bool plonge(const Child& surLaRive, const Child& dansLeau, const Child& dansLeauImg);

    // The pig grumbles a moment after he is in.
    std::shared_ptr<engine::Timer> timerCochon;

    Child ACTlumoHist04Page05_persoDrag = declare("ACTlumoHist04Page05_persoDrag");
    Child ACTlapinHist04Page05_persoDrag = declare("ACTlapinHist04Page05_persoDrag");
    Child ACTcochonHist04Page05_persoDrag = declare("ACTcochonHist04Page05_persoDrag");
    Child ACTdansEau = declare("ACTdansEau");
    Child ACTlumo02Hist04Page05_lumoRire = declare("ACTlumo02Hist04Page05_lumoRire");
    Child ACTlumo02Hist04Page05_img = declare("ACTlumo02Hist04Page05_img");
    Child ACTlapin02Hist04Page05_lapinRire = declare("ACTlapin02Hist04Page05_lapinRire");
    Child ACTlapin02Hist04Page05_img = declare("ACTlapin02Hist04Page05_img");
    Child ACTcochon02Hist04Page05_cochonMecontent = declare("ACTcochon02Hist04Page05_cochonMecontent");
    Child ACTcochon02Hist04Page05_img = declare("ACTcochon02Hist04Page05_img");
};

}  // namespace book::story4
