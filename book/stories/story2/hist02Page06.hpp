#pragma once

#include <array>
#include <string>

#include "book/stories/StoryPage.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story2 {

// Page 6, the last of the story: six sweets from the chest, shared three to
// Lumo and three to the rabbit by dragging them over.
class hist02Page06 : public StoryPage {
public:
    hist02Page06();

    int lumoBonbonCount = 0;
    int lapinBonbonCount = 0;

    static constexpr int sweets = 6;
    static constexpr int draggedIndex = 44;
    // Where each sweet rests, and at which stacking position.
    struct Home {
        engine::Point at;
        int index;
    };
    static constexpr std::array<Home, sweets> homes = {{
        {{654, 339}, 36}, {{654, 321}, 41}, {{675, 297}, 39}, {{561, 350}, 40}, {{634, 305}, 37}, {{583, 335}, 38},
    }};

protected:
    void setUpPuzzle() override;
    void starWinArrow() override;
    void reveal() override;

private:
    // beginDragbonbon01 ... 06, moveDragbonbon01 ... and endDragbonbon01 ...:
    // alike for every sweet, so one of each, registered under the sweet's own name.
    void beginDragbonbon(int n, engine::TouchEvent& event);
    void moveDragbonbon(int n, engine::TouchEvent& event);
    void endDragbonbon(int n, engine::TouchEvent& event);
    engine::Handler handler(const char* kind, int n, void (hist02Page06::*fn)(int, engine::TouchEvent&));
    void enterFrameBonbon();
    // The sweet goes out of view to the one whose zone it touched.
    void give(int n, int touchPointId, int& count, const ChildSeries& lying);

    ChildSeries bonbon = declareSeries("bonbon%02d", sweets);
    Child ACTzoneLumoHist02Page06 = declare("ACTzoneLumoHist02Page06");
    Child ACTzoneLapinHist02Page06 = declare("ACTzoneLapinHist02Page06");
    ChildSeries posLumoBonbon = declareSeries("posLumoBonbon%02d_bonbon", sweets);
    ChildSeries posLapinBonbon = declareSeries("posLapinBonbon%02d_bonbon", sweets);
    Child ACTlumoHist02Page06_img = declare("ACTlumoHist02Page06_img", {.frames = 2});
    Child ACTlumoHist02Page06_lumoMecontent = declare("ACTlumoHist02Page06_lumoMecontent");
    Child ACTlumoHist02Page06_lumoContent = declare("ACTlumoHist02Page06_lumoContent");
    Child ACTlapinHist02Page06_img = declare("ACTlapinHist02Page06_img", {.frames = 2});
    Child ACTlapinHist02Page06_lapinMecontent = declare("ACTlapinHist02Page06_lapinMecontent");
    Child ACTlapinHist02Page06_lapinContent = declare("ACTlapinHist02Page06_lapinContent");
    Child ACTbonbonMangerHist02Page06_img = declare("ACTbonbonMangerHist02Page06_img");
    Child ACTbonbonMangerHist02Page06_bonbon = declare("ACTbonbonMangerHist02Page06_bonbon");
};

}  // namespace book::story2
