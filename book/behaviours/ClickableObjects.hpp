#pragma once

#include <string>

#include "book/behaviours/ScaleTweens.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// A tap actor: at touch begin it plays the sound its name carries and
// bounces its picture, the sibling named after its image + "_img".
class ClickableObjects : public engine::Clip {
public:
    void onCreated() override;

private:
    void onTap(engine::TouchEvent& event);

    std::string stringInstance;
    std::string imageTweenName;
    engine::DisplayObject* imageTween = nullptr;
    ScaleTweens tweens;
};

}  // namespace book
