#pragma once

#include <string>

#include "book/behaviours/DragBehaviour.hpp"

namespace book {

// A piece of the hero's armour: dragged onto its zone it disappears (it is
// on the hero now) and records its own name in armureName.
class DragAndDropArmure : public DragBehaviour {
public:
    DragAndDropArmure();
    void onCreated() override;

    // The actor's own name once delivered, empty before.
    std::string armureName;

protected:
    // The zone on the hero that this piece goes to, a sibling.
    virtual const char* zoneName() const { return "ACTzoneLumoHist05Page01"; }

private:
    void beginDrag(engine::TouchEvent& event);
    void moveDrag(engine::TouchEvent& event);
    void endDrag(engine::TouchEvent& event);
};

class DragAndDropArmureCasque : public DragAndDropArmure {
protected:
    const char* zoneName() const override { return "ACTzoneLumoCasqueHist05Page01"; }
};

class DragAndDropArmureEpaule : public DragAndDropArmure {
protected:
    const char* zoneName() const override { return "ACTzoneLumoEpauleHist05Page01"; }
};

}  // namespace book
