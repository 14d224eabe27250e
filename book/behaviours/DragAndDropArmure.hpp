#pragma once

#include <string>

#include "book/behaviours/DragOntoTarget.hpp"

namespace book {

// A piece of the hero's armour: dragged onto its zone it disappears (it is
// on the hero now) and records its own name in armureName.
class DragAndDropArmure : public DragOntoTarget {
public:
    DragAndDropArmure();

    // The actor's own name once delivered, empty before.
    std::string armureName;

protected:
    // The zone on the hero that this piece goes to.
    const char* targetName() const override { return "ACTzoneLumoHist05Page01"; }
    void playArrival() const override;
    void recordDelivery() override { armureName = name(); }
};

class DragAndDropArmureCasque : public DragAndDropArmure {
protected:
    const char* targetName() const override { return "ACTzoneLumoCasqueHist05Page01"; }
};

class DragAndDropArmureEpaule : public DragAndDropArmure {
protected:
    const char* targetName() const override { return "ACTzoneLumoEpauleHist05Page01"; }
};

}  // namespace book
