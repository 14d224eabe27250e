/*
 * Adds a tipping test to the moves of a delivery drag and brings the potion to the front at
 * pick-up.
 */
#include "book/behaviours/DragAndDropPotion.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

namespace {
constexpr double tippedRotation = 100;
}

DragAndDropPotion::DragAndDropPotion() { fields().expose("potionName", &potionName); }

void DragAndDropPotion::playArrival() const { soundLumoV06::playseau(); }

void DragAndDropPotion::pickingUp() {
    if (parent()) parent()->bringToFront(this);
}

void DragAndDropPotion::moved() {
    // Delivery is tested first, and the tipping test still runs in the same move after it.
    DragOntoTarget::moved();
    if (auto* tip = parent() ? parent()->childByName("zoneRetourneBouteille") : nullptr; tip && hitTestObject(*tip))
        setRotation(tippedRotation);
}

}  // namespace book
