#include "book/behaviours/DragAndDropArmure.hpp"

#include "book/behaviours/SoundFromName.hpp"
#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

DragAndDropArmure::DragAndDropArmure() { fields().expose("armureName", &armureName); }

void DragAndDropArmure::onCreated() { addListener(events::TouchBegin, this, &DragAndDropArmure::beginDrag); }

void DragAndDropArmure::beginDrag(engine::TouchEvent& event) {
    stringInstance = name();
    playSoundFromName(stringInstance);
    log("touch begin");
    startDragWith(event);
    addListener(events::TouchMove, this, &DragAndDropArmure::moveDrag);
    addListener(events::TouchEnd, this, &DragAndDropArmure::endDrag);
    tweenButtonScaleUp();
}

void DragAndDropArmure::moveDrag(engine::TouchEvent&) {
    auto* zone = parent() ? parent()->childByName(zoneName()) : nullptr;
    if (!zone || !hitTestObject(*zone)) return;
    setVisible(false);
    soundLumoV06::playmarteau();
    endDragOfTouch();
    armureName = name();
}

void DragAndDropArmure::endDrag(engine::TouchEvent&) {
    log("touch end");
    endDragOfTouch();
    removeListener(events::TouchEnd, this, &DragAndDropArmure::endDrag);
    removeListener(events::TouchMove, this, &DragAndDropArmure::moveDrag);
    tweenButtonScaleNormal();
}

}  // namespace book
