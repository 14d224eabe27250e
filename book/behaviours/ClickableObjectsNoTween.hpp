#pragma once

#include <string>

#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// A tap actor that only plays the sound its name carries, at touch begin.
class ClickableObjectsNoTween : public engine::Clip {
public:
    void onCreated() override;

private:
    void OnTouchBegin(engine::TouchEvent& event);

    std::string stringInstance;
};

}  // namespace book
