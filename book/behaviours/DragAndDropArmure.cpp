/*
 * Supplies the armour's arrival sound and exposes armureName; the base class detects the delivery.
 */
#include "book/behaviours/DragAndDropArmure.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

DragAndDropArmure::DragAndDropArmure() { fields().expose("armureName", &armureName); }

void DragAndDropArmure::playArrival() const { soundLumoV06::playmarteau(); }

}  // namespace book
