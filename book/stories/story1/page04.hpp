#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// Story 1, page 4: catch the mouse.
class page04 : public StoryPage {
public:
    page04();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTapSouris(engine::TouchEvent& event);
};

}  // namespace book
