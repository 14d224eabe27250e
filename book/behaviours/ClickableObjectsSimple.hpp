#pragma once

#include <string>

#include "book/behaviours/ScaleTweens.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// A tap actor without a picture sibling: a tap (a touch that begins and
// ends on it) plays its sound and bounces the actor itself.
class ClickableObjectsSimple : public engine::Clip {
public:
    void onCreated() override;

private:
    void onTouchTap(engine::TouchEvent& event);

    std::string stringInstance;
    ScaleTweens tweens;
};

}  // namespace book
