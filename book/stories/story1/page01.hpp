#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// Story 1, page 1: touching the hero sets him spinning.
class page01 : public StoryPage {
public:
    page01();

    bool lumoSpin = false;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void swipeLumo(engine::TouchEvent& event);
    void enterFrameLumoSpin();
};

}  // namespace book
