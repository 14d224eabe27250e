/*
 * Tests a held key against the keyhole on every frame, not on finger moves, from pick-up until
 * first contact or release. The key's place at creation is its home.
 */
#include "book/behaviours/DragAndDropClef.hpp"

#include <algorithm>

#include "book/services/soundLumoV06.hpp"

namespace book {

namespace events = engine::events;

namespace {
// The index is capped at the last child: with 12 children, min(20, 11) gives 11, the front.
constexpr int heldStackingIndex = 20;
constexpr const char* rightKey = "ACTclef03";
}  // namespace

DragAndDropClef::DragAndDropClef() { fields().expose("okCle", &okCle); }

void DragAndDropClef::onCreated() {
    posX = x();
    posY = y();
    DragBehaviour::onCreated();
}

void DragAndDropClef::pickingUp() {
    soundLumoV06::playpersoDrag();
    addListener(events::EnterFrame, this, &DragAndDropClef::enterFrameBonneClef);
    bonneCle = name();
    bonneCle_MC = this;
    // A parent with fewer children takes the key to its front.
    if (parent()) parent()->setChildIndex(this, std::min(heldStackingIndex, parent()->numChildren() - 1));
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
    // Without this the sound would start again on each frame of contact. The next pick-up adds the
    // listener again.
    removeListener(events::EnterFrame, this, &DragAndDropClef::enterFrameBonneClef);
}

void DragAndDropClef::released() {
    BackToOrigin();
    // Needed when the key never reached the keyhole; after a contact the listener is already gone.
    removeListener(events::EnterFrame, this, &DragAndDropClef::enterFrameBonneClef);
    soundLumoV06::playpersoDrop();
}

void DragAndDropClef::BackToOrigin() {
    setX(posX);
    setY(posY);
}

}  // namespace book
