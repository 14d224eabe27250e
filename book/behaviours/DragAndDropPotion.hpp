#pragma once

#include <string>

#include "book/behaviours/DragOntoTarget.hpp"

namespace book {

// A potion: poured into the cauldron it disappears and records its own name
// in potionName; carried over the tipping zone it turns over for good.
class DragAndDropPotion : public DragOntoTarget {
public:
    DragAndDropPotion();

    // The actor's own name once poured, empty before.
    std::string potionName;

protected:
    const char* targetName() const override { return "ACTchaudronHist03Page06_bulles"; }
    void playArrival() const override;
    void recordDelivery() override { potionName = name(); }
    void pickingUp() override;
    void moved() override;
};

}  // namespace book
