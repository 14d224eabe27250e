/*
 * Looks up the target by name on each move and delivers on overlap; without a target nothing
 * happens.
 */
#include "book/behaviours/DragOntoTarget.hpp"

namespace book {

void DragOntoTarget::moved() {
    auto* target = parent() ? parent()->childByName(targetName()) : nullptr;
    if (!target || !hitTestObject(*target)) return;
    setVisible(false);
    playArrival();
    endDragOfTouch();
    recordDelivery();
}

}  // namespace book
