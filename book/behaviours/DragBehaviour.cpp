#include "book/behaviours/DragBehaviour.hpp"

#include "engine/runtime/Runtime.hpp"

namespace book {

void DragBehaviour::startDragWith(const engine::TouchEvent& event) {
    touchPoint_ = event.touchPointId();
    startTouchDrag(touchPoint_);
}

void DragBehaviour::endDragOfTouch() {
    if (touchPoint_ >= 0) stopTouchDrag(touchPoint_);
    touchPoint_ = -1;
}

void DragBehaviour::tweenButtonScaleUp() { tweens.start(*this, 1, 1.1, 5); }
void DragBehaviour::tweenButtonScaleNormal() { tweens.start(*this, 1.1, 1, 5); }

void DragBehaviour::log(const std::string& line) const {
    if (auto* runtime = engine::Runtime::current()) runtime->log(line);
}

}  // namespace book
