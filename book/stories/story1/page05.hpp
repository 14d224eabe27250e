#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// Story 1, page 5: pull the hero and the pig out together.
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

    double LumoEtCochonInitialPosX = 0;
    engine::Rect zone;
};

}  // namespace book
