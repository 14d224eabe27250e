/*
 * Declares the lamp page, where the beam ACTmaskXray is the centre: touches move it, the glow
 * copies its position, and its overlap with the ghost decides the win.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story3 {

// Page 1: the lamp is lit and its beam swept over the dark wood until it
// falls on the ghost.
class hist03Page01 : public StoryPage {
public:
    hist03Page01();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTouchlightFirst(engine::TouchEvent& event);
    void onTouchDownMask(engine::TouchEvent& event);
    void onTouchUpMask(engine::TouchEvent& event);
    void enterFrameLight();
    void LightFunc();
    void enterFrameMaskFantome();

    // Last touch-down point, written by onTouchDownMask(); it is not updated during the drag, so
    // read the beam's own position for where it is now.
    engine::Point curPt;

    Child ACTlightFirst = declare("ACTlightFirst");
    // Serves both as the mask of ACTmask and as the shape tested against ACTfantomeHist03Page01,
    // so changing its outline changes what is seen and when the page is won.
    Child ACTmaskXray = declare("ACTmaskXray");
    Child ACTmask = declare("ACTmask");
    Child ACTmask2 = declare("ACTmask2");
    Child ACTlight = declare("ACTlight");
    Child ACTfantomeHist03Page01 = declare("ACTfantomeHist03Page01");
    Child ACTyeuxFANTOME = declare("ACTyeuxFANTOME");
    Child ACTyeuxLapinHist03Page01 = declare("ACTyeuxLapinHist03Page01", {.frames = 2});
    Child ACTFantome02Hist03Page01_img = declare("ACTFantome02Hist03Page01_img");
    Child ACTFantome02Hist03Page01_fantome = declare("ACTFantome02Hist03Page01_fantome");
    Child ACTlapin02Hist03Page01_img = declare("ACTlapin02Hist03Page01_img", {.frames = 2});
    Child ACTlapin02Hist03Page01_lapinEtonne = declare("ACTlapin02Hist03Page01_lapinEtonne");
    Child ACTcaillouHist03Page01_rocher = declare("ACTcaillouHist03Page01_rocher");
    Child ACTlightSecond_lampe = declare("ACTlightSecond_lampe");
};

}  // namespace book::story3
