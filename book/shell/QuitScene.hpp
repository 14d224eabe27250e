#pragma once

#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// The question asked before the Back key leaves the book, in the device's
// language (not the one chosen in the options).
class QuitScene : public engine::Clip {
public:
    void onCreated() override;

private:
    void start();
    void onTapNon(engine::TouchEvent& event);
};

}  // namespace book
