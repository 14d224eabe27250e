#include "book/behaviours/DragBehaviour.hpp"

#include "book/behaviours/SoundFromName.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

namespace events = engine::events;

void DragBehaviour::onCreated() { addListener(events::TouchBegin, this, &DragBehaviour::beginDrag); }

void DragBehaviour::beginDrag(engine::TouchEvent& event) {
    pickingUp();
    stringInstance = name();
    playSoundFromName(*player()->platform().sound, stringInstance);
    if (logsTouches()) log("touch begin");
    touchPoint_ = event.touchPointId();
    startTouchDrag(touchPoint_);
    if (watchesMoves()) addListener(events::TouchMove, this, &DragBehaviour::moveDrag);
    addListener(events::TouchEnd, this, &DragBehaviour::endDrag);
    tweenButtonScaleUp();
    pickedUp();
}

void DragBehaviour::moveDrag(engine::TouchEvent&) { moved(); }

void DragBehaviour::endDrag(engine::TouchEvent&) {
    if (logsTouches()) log("touch end");
    endDragOfTouch();
    removeListener(events::TouchEnd, this, &DragBehaviour::endDrag);
    removeListener(events::TouchMove, this, &DragBehaviour::moveDrag);
    tweenButtonScaleNormal();
    released();
}

void DragBehaviour::endDragOfTouch() {
    if (touchPoint_ >= 0) stopTouchDrag(touchPoint_);
    touchPoint_ = -1;
}

void DragBehaviour::tweenButtonScaleUp() { tweens.start(player()->tweens(), *this, 1, 1.1, 5); }
void DragBehaviour::tweenButtonScaleNormal() { tweens.start(player()->tweens(), *this, 1.1, 1, 5); }

void DragBehaviour::log(const std::string& line) const {
    if (auto* p = player()) p->log(line);
}

}  // namespace book
