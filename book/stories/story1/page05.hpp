#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story1 {

// Page 5: pull the hero and the pig out together.
class page05 : public StoryPage {
public:
    page05();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void dragCarotteTerre01(engine::TouchEvent& event);
    void dropCarotteTerre01(engine::TouchEvent& event);
    void enterFrameCollision();
    void enterFrameGoBack();
    // The pair's pictures once pulled free: hidden while the pair is held fast.
    void showPulledFree(bool shown);

    double LumoEtCochonInitialPosX = 0;
    engine::Rect zone;

    Child ACTlumoEtCochon = declare("ACTlumoEtCochon");
    Child zone01 = declare("zone01");
    Child stopDragZone = declare("stopDragZone");
    Child ACTlumoHist01Page05_lumoNormal = declare("ACTlumoHist01Page05_lumoNormal");
    Child ACTlumoHist01Page05_img = declare("ACTlumoHist01Page05_img");
    Child ACTcochonHist01Page05_cochonContent = declare("ACTcochonHist01Page05_cochonContent");
    Child ACTcochonHist01Page05_img = declare("ACTcochonHist01Page05_img");
};

}  // namespace book::story1
