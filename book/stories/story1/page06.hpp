#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// Story 1, page 6: tickle the hungry tummy.
class page06 : public StoryPage {
public:
    page06();

    // The next tummy tap still starts the completion.
    bool ventreToucher = true;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTapVentre(engine::TouchEvent& event);
};

}  // namespace book
