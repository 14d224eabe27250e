/*
 * Runs a page of three taps in a fixed order. One touch area shows at a time: the first two
 * strokes hide their own area, show the next and attach its handler, so the strokes cannot come
 * out of turn. A frame handler polls the rabbit's label and completes the page, and reveal()
 * removes that handler and sets the closing pictures.
 */
#include "book/stories/story2/hist02Page01.hpp"

namespace book::story2 {

namespace events = engine::events;

void hist02Page01::setUpPuzzle() {
    ACTlapin22Hist02Page01.hide();
    ACTlapin3Hist02Page01.hide();
    ACTlapinHist02Page01_lapinMecontent.hide();
    ACTlapinHist02Page01.listen(events::TouchBegin, this, &hist02Page01::rameLapin);
    addListener(events::EnterFrame, this, &hist02Page01::enterFrameRameCount);
}

void hist02Page01::rameLapin(engine::TouchEvent&) {
    ACTmerHist02Page01_img.gotoAndPlay(2);
    ACTlapinHist02Page01_img.gotoAndPlay("lapinRame");
    ACTlapin22Hist02Page01.show();
    ACTlapinHist02Page01.hide();
    if (auto* zone = ACTlapin22Hist02Page01.get())
        zone->addListener(events::TouchBegin, this, &hist02Page01::rameLapin2);
}

void hist02Page01::rameLapin2(engine::TouchEvent&) {
    ACTmerHist02Page01_img.gotoAndPlay(2);
    ACTlapinHist02Page01_img.gotoAndPlay("lapinRame");
    ACTlapin3Hist02Page01.show();
    ACTlapin22Hist02Page01.hide();
    if (auto* zone = ACTlapin3Hist02Page01.get())
        zone->addListener(events::TouchBegin, this, &hist02Page01::rameLapin3);
}

void hist02Page01::rameLapin3(engine::TouchEvent&) {
    ACTmerHist02Page01_img.gotoAndPlay(2);
    // The last stroke plays from a label of its own, and no area is shown after it, so a fourth
    // stroke cannot start.
    ACTlapinHist02Page01_img.gotoAndPlay("lapinRame3");
    ACTlapin3Hist02Page01.hide();
}

void hist02Page01::enterFrameRameCount() {
    auto* rabbit = ACTlapinHist02Page01_img.clip();
    // The label ends the page rather than the third tap, so the last stroke is seen before the
    // page completes.
    if (!rabbit || rabbit->currentLabel() != "endRame") return;
    completeDirectly();
}

void hist02Page01::reveal() {
    ACTlumoHist02Page01_img.gotoAndStop(2);
    removeListener(events::EnterFrame, this, &hist02Page01::enterFrameRameCount);
    ACTlapinHist02Page01_lapinMecontent.show();
    ACTlapinHist02Page01_img.gotoAndStop(finalPoseFrame);
}

}  // namespace book::story2
