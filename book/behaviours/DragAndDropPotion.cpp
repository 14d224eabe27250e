#include "book/behaviours/DragAndDropPotion.hpp"

#include "book/behaviours/SoundFromName.hpp"
#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

namespace {
constexpr double tippedRotation = 100;
}

DragAndDropPotion::DragAndDropPotion() { fields().expose("potionName", &potionName); }

void DragAndDropPotion::onCreated() { addListener(events::TouchBegin, this, &DragAndDropPotion::beginDrag); }

void DragAndDropPotion::beginDrag(engine::TouchEvent& event) {
    if (parent()) parent()->bringToFront(this);
    stringInstance = name();
    playSoundFromName(stringInstance);
    log("touch begin");
    startDragWith(event);
    addListener(events::TouchMove, this, &DragAndDropPotion::moveDrag);
    addListener(events::TouchEnd, this, &DragAndDropPotion::endDrag);
    tweenButtonScaleUp();
}

void DragAndDropPotion::moveDrag(engine::TouchEvent&) {
    if (!parent()) return;
    if (auto* cauldron = parent()->childByName("ACTchaudronHist03Page06_bulles"); cauldron && hitTestObject(*cauldron)) {
        setVisible(false);
        soundLumoV06::playseau();
        endDragOfTouch();
        potionName = name();
    }
    if (auto* tip = parent()->childByName("zoneRetourneBouteille"); tip && hitTestObject(*tip))
        setRotation(tippedRotation);
}

void DragAndDropPotion::endDrag(engine::TouchEvent&) {
    log("touch end");
    endDragOfTouch();
    removeListener(events::TouchEnd, this, &DragAndDropPotion::endDrag);
    removeListener(events::TouchMove, this, &DragAndDropPotion::moveDrag);
    tweenButtonScaleNormal();
}

}  // namespace book
