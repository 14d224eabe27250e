/*
 * Declares a page whose whole progress is one counter, raised by two tap handlers and read by a
 * frame check. Each friend has a separate zone that takes the tap, apart from the image and face
 * that change.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story4 {

// Page 3: one tap on each hiding place brings the rabbit and the pig out.
class hist04Page03 : public StoryPage {
public:
    hist04Page03();

    // Runs from 0 to 2: setUpPuzzle() resets it and each friend adds 1 when found.
    int dinoCount = 0;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTapLapin(engine::TouchEvent& event);
    void onTapCochon(engine::TouchEvent& event);
    void enterFrameAllOut();

    // Takes one tap, after which its listener is removed and it lets touches through.
    Child ACTlapinZoneHist04Page03 = declare("ACTlapinZoneHist04Page03");
    Child ACTcochonZoneHist04Page03 = declare("ACTcochonZoneHist04Page03");
    Child ACTlapinHist04Page03_lapinContent = declare("ACTlapinHist04Page03_lapinContent");
    Child ACTlapinHist04Page03_img = declare("ACTlapinHist04Page03_img", {.frames = 2});
    Child ACTcochonHist04Page03_cochonContent = declare("ACTcochonHist04Page03_cochonContent");
    Child ACTcochonHist04Page03_img = declare("ACTcochonHist04Page03_img", {.frames = 2});
    Child ACTlumoHist04Page03_lumoTriste = declare("ACTlumoHist04Page03_lumoTriste");
    Child ACTlumoHist04Page03_lumoRire = declare("ACTlumoHist04Page03_lumoRire");
    Child ACTlumoHist04Page03_img = declare("ACTlumoHist04Page03_img", {.frames = 2});
};

}  // namespace book::story4
