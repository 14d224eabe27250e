#include "book/behaviours/DragBehaviour.hpp"

#include "book/behaviours/SoundFromName.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

namespace events = engine::events;

void DragBehaviour::onCreated() {
    authoredAt_ = {x(), y()};
    addListener(events::TouchBegin, this, &DragBehaviour::beginDrag);
}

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

void DragBehaviour::endDrag(engine::TouchEvent& event) {
    // Another finger lifting over the actor lets go of nothing it holds.
    if (event.touchPointId() != touchPoint_) return;
    if (logsTouches()) log("touch end");
    // Judged at its own size whether a finger can take it again where the
    // drag leaves it; the shrinking starts from the grown size all the same.
    setScale(1);
    endDragOfTouch();
    putWithinReach();
    removeListener(events::TouchEnd, this, &DragBehaviour::endDrag);
    removeListener(events::TouchMove, this, &DragBehaviour::moveDrag);
    tweenButtonScaleNormal();
    released();
}

void DragBehaviour::putWithinReach() {
    if (auto* p = player(); p && !p->input().touchPointOn(*this)) setPosition(authoredAt_);
}

void DragBehaviour::endDragOfTouch() {
    // A delivery may have ended the drag before the finger lifts. touchPoint_ is then -1, and the
    // second call at touch end stops nothing.
    if (touchPoint_ >= 0) stopTouchDrag(touchPoint_);
    touchPoint_ = -1;
}

void DragBehaviour::tweenButtonScaleUp() { tweens.start(player()->tweens(), *this, 1, 1.1, 5); }
void DragBehaviour::tweenButtonScaleNormal() { tweens.start(player()->tweens(), *this, 1.1, 1, 5); }

void DragBehaviour::log(const std::string& line) const {
    if (auto* p = player()) p->log(line);
}

}  // namespace book
