/*
 * Fills in three hooks of DragBehaviour, which owns the listeners and decides when each hook runs.
 */
#include "book/behaviours/DragAndDrop.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

void DragAndDrop::pickingUp() {
    if (parent()) parent()->bringToFront(this);
}

void DragAndDrop::pickedUp() { soundLumoV06::bulleVisible = false; }

void DragAndDrop::released() { soundLumoV06::playpersoDrop(); }

}  // namespace book
