#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// Story 1, page 2: the hero is flown over to the sad squirrel.
class page02 : public StoryPage {
public:
    page02();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTouchBeginLumo(engine::TouchEvent& event);
    void onTouchEndLumo(engine::TouchEvent& event);
    void enterFrameLumoSpin();
};

}  // namespace book
