/*
 * Declares the counters, timer and item list through which the fridge's touch handlers, the timer
 * tick and the frame listeners work together.
 */
#pragma once

#include <memory>
#include <vector>

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/time/Timer.hpp"

namespace book::story1 {

// Page 7: shake the fridge until its ten items have fallen out.
class page07 : public StoryPage {
public:
    page07();

    // Timer ticks so far, which also picks the frame the newest item shows.
    int dropCount = 0;
    double speedY = 0;

protected:
    void setUpPuzzle() override;

private:
    void onDragFrigo(engine::TouchEvent& event);
    void onDropFrigo(engine::TouchEvent& event);
    void timerDropItemListener();
    void enterFrameDropCount();
    // One falling item's step; all items share speedY.
    void fall(engine::DisplayObject& item);

    // Created first in setUpPuzzle(), before the touch handlers that dereference it are attached.
    std::shared_ptr<engine::Timer> timerDropItem;
    std::vector<std::shared_ptr<engine::DisplayObject>> dropedItemList;

    // Serves both as the declared frame count and as the frame of the final jump, so the two stay
    // equal.
    static constexpr int emptyFridgeFrame = 12;
    Child ACTfrigoPage07 = declare("ACTfrigoPage07", {.frames = emptyFridgeFrame});
    Child ACTcochonHist01Page07_img = declare("ACTcochonHist01Page07_img", {.frames = 2});
    Child ACTlumoHist01Page07_lumoMecontent = declare("ACTlumoHist01Page07_lumoMecontent");
    Child ACTlumoHist01Page07_img = declare("ACTlumoHist01Page07_img");
    Child ACTlumo2Hist01Page07_lumoTriste = declare("ACTlumo2Hist01Page07_lumoTriste");
    Child ACTlumo2Hist01Page07_img = declare("ACTlumo2Hist01Page07_img");
    Child magieAnim = declare("magieAnim");
    SymbolByClass DropedItems = declareSymbol("DropedItems", 10);
};

}  // namespace book::story1
