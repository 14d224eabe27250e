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
    pickedUpAt_ = {x(), y()};
    startTouchDrag(touchPoint_);
    if (watchesMoves()) addListener(events::TouchMove, this, &DragBehaviour::moveDrag);
    addListener(events::TouchEnd, this, &DragBehaviour::endDrag);
    tweenButtonScaleUp();
    pickedUp();
}

void DragBehaviour::moveDrag(engine::TouchEvent&) { moved(); }

void DragBehaviour::endDrag(engine::TouchEvent& event) {
    // Another finger lifting over the actor lets go of nothing it holds.
    if (event.touchPointId() != touchPoint_) return;
    if (logsTouches()) log("touch end");
    endDragOfTouch();
    // Let go where no finger could take it again once it is back at its size
    // (under a page button, off the screen), it goes back to where it was
    // picked up. The shrinking starts from the grown size all the same.
    setScale(1);
    if (auto* p = player(); p && !p->input().touchPointOn(*this)) setPosition(pickedUpAt_);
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
