#pragma once

#include <map>
#include <string>

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// Story 1, page 8: feed the ten items to the hero and the pig.
class page08 : public StoryPage {
public:
    page08();

    int itemCount = 0;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTouchBeginItem(engine::TouchEvent& event);
    void onTouchEndItem(engine::TouchEvent& event);
    void enterFrameDropItem();
    void enterFrameToutManger();
    void cochonMangeItem();
    void lumoMangeItem();

    // The touch point holding each item, to end its drag when it is eaten.
    std::map<std::string, int> heldBy_;
};

}  // namespace book
