#pragma once

#include <memory>
#include <vector>

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/time/Timer.hpp"

namespace book {

// Story 1, page 7: shake the fridge until its ten items have fallen out.
class page07 : public StoryPage {
public:
    page07();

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

    std::shared_ptr<engine::Timer> timerDropItem;
    std::vector<std::shared_ptr<engine::DisplayObject>> dropedItemList;
};

}  // namespace book
