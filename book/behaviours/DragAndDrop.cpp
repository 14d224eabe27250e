#include "book/behaviours/DragAndDrop.hpp"

#include "book/behaviours/SoundFromName.hpp"
#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

void DragAndDrop::onCreated() { addListener(events::TouchBegin, this, &DragAndDrop::beginDrag); }

void DragAndDrop::beginDrag(engine::TouchEvent& event) {
    if (parent()) parent()->bringToFront(this);
    stringInstance = name();
    playSoundFromName(stringInstance);
    log("touch begin");
    startDragWith(event);
    addListener(events::TouchEnd, this, &DragAndDrop::endDrag);
    tweenButtonScaleUp();
    soundLumoV06::bulleVisible = false;
}

void DragAndDrop::endDrag(engine::TouchEvent&) {
    log("touch end");
    endDragOfTouch();
    removeListener(events::TouchEnd, this, &DragAndDrop::endDrag);
    tweenButtonScaleNormal();
    soundLumoV06::playpersoDrop();
}

}  // namespace book
