#pragma once

#include <string>

#include "book/behaviours/DragBehaviour.hpp"

namespace book {

// A potion: poured into the cauldron it disappears and records its own name
// in potionName; carried over the tipping zone it turns over for good.
class DragAndDropPotion : public DragBehaviour {
public:
    DragAndDropPotion();
    void onCreated() override;

    // The actor's own name once poured, empty before.
    std::string potionName;

private:
    void beginDrag(engine::TouchEvent& event);
    void moveDrag(engine::TouchEvent& event);
    void endDrag(engine::TouchEvent& event);
};

}  // namespace book
