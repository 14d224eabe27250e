#pragma once

#include "engine/display/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// The bonus screen. For now it offers only its way home.
class bonusClip : public engine::Clip {
public:
    void onCreated() override;

private:
    void show();
    void onTouchTapiconeHome(engine::TouchEvent& event);
};

}  // namespace book
