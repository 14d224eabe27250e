#include "book/behaviours/DragAndDropClef.hpp"

#include <algorithm>

#include "book/behaviours/SoundFromName.hpp"
#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

namespace {
constexpr int heldStackingIndex = 20;
constexpr const char* rightKey = "ACTclef03";
}  // namespace

DragAndDropClef::DragAndDropClef() { fields().expose("okCle", &okCle); }

void DragAndDropClef::onCreated() {
    posX = x();
    posY = y();
    addListener(events::TouchBegin, this, &DragAndDropClef::beginDrag);
}

void DragAndDropClef::beginDrag(engine::TouchEvent& event) {
    soundLumoV06::playpersoDrag();
    addListener(events::EnterFrame, this, &DragAndDropClef::enterFrameBonneClef);
    bonneCle = name();
    bonneCle_MC = this;
    // A parent with fewer children takes the key to its front.
    if (parent()) parent()->setChildIndex(this, std::min(heldStackingIndex, parent()->numChildren() - 1));
    stringInstance = name();
    playSoundFromName(stringInstance);
    startDragWith(event);
    addListener(events::TouchEnd, this, &DragAndDropClef::endDrag);
    tweenButtonScaleUp();
}

void DragAndDropClef::enterFrameBonneClef() {
    auto* keyhole = parent() ? parent()->childByName("ACTtrouClef") : nullptr;
    if (!keyhole || !bonneCle_MC->hitTestObject(*keyhole)) return;
    if (bonneCle == rightKey) {
        log("gagne");
        okCle = true;
        soundLumoV06::playouvrirCle();
    } else {
        log("wrong key");
        soundLumoV06::playerreur4();
    }
    removeListener(events::EnterFrame, this, &DragAndDropClef::enterFrameBonneClef);
}

void DragAndDropClef::endDrag(engine::TouchEvent&) {
    endDragOfTouch();
    removeListener(events::TouchEnd, this, &DragAndDropClef::endDrag);
    tweenButtonScaleNormal();
    BackToOrigin();
    removeListener(events::EnterFrame, this, &DragAndDropClef::enterFrameBonneClef);
    soundLumoV06::playpersoDrop();
}

void DragAndDropClef::BackToOrigin() {
    setX(posX);
    setY(posY);
}

}  // namespace book
