#pragma once

#include "book/behaviours/DragBehaviour.hpp"

namespace book {

// A drag actor that is delivered once it reaches its target, a sibling:
// it disappears, makes its arrival sound, lets go of the finger and records
// its delivery. Dropped short of the target it stays where it is released.
class DragOntoTarget : public DragBehaviour {
protected:
    virtual const char* targetName() const = 0;
    virtual void playArrival() const = 0;
    // Writes the actor's own name into the field its page reads.
    virtual void recordDelivery() = 0;

    bool watchesMoves() const override { return true; }
    void moved() override;
};

}  // namespace book
