#pragma once

#include <string>

#include "book/behaviours/ScaleTweens.hpp"
#include "engine/display/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// What every drag actor shares: it follows the one finger that picked it
// up, keeping the finger's offset, and grows while it is held.
class DragBehaviour : public engine::Clip {
protected:
    void startDragWith(const engine::TouchEvent& event);
    void endDragOfTouch();
    void tweenButtonScaleUp();
    void tweenButtonScaleNormal();
    void log(const std::string& line) const;

    std::string stringInstance;
    ScaleTweens tweens;

private:
    int touchPoint_ = -1;
};

}  // namespace book
