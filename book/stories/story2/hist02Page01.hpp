/*
 * Declares a page built from three touch areas and separate pictures, and keeps the frame count
 * and labels that the page's code plays next to the picture they belong to.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story2 {

// Page 1: three touches on the rabbit, three strokes of the oars; the page is
// done when the last stroke's animation reaches its end.
class hist02Page01 : public StoryPage {
public:
    hist02Page01()
        : StoryPage({.story = 2,
                     .page = 1,
                     .waitingGlintOn = {"ACTlapinHist02Page01", "ACTlapin22Hist02Page01", "ACTlapin3Hist02Page01"}}) {}

    // Serves both as the picture's frame count below and as the frame reveal() stops on, so the
    // final pose is the last frame.
    static constexpr int finalPoseFrame = 123;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void rameLapin(engine::TouchEvent& event);
    void rameLapin2(engine::TouchEvent& event);
    void rameLapin3(engine::TouchEvent& event);
    void enterFrameRameCount();

    Child ACTlapinHist02Page01 = declare("ACTlapinHist02Page01");
    Child ACTlapin22Hist02Page01 = declare("ACTlapin22Hist02Page01");
    Child ACTlapin3Hist02Page01 = declare("ACTlapin3Hist02Page01");
    // The first two strokes play from lapinRame and the third from lapinRame3, while endRame is
    // the label the frame handler waits for. The class name is the same text as the first touch
    // area's name, but this is a separate child.
    Child ACTlapinHist02Page01_img =
        declare("ACTlapinHist02Page01_img", {.frames = finalPoseFrame,
                                             .labels = {"lapinRame", "lapinRame3", "endRame"},
                                             .className = "ACTlapinHist02Page01"});
    Child ACTmerHist02Page01_img = declare("ACTmerHist02Page01_img", {.frames = 2});
    Child ACTlumoHist02Page01_img = declare("ACTlumoHist02Page01_img", {.frames = 2});
    Child ACTlapinHist02Page01_lapinMecontent = declare("ACTlapinHist02Page01_lapinMecontent");
};

}  // namespace book::story2
