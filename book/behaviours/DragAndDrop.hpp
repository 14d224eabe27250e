#pragma once

#include "book/behaviours/DragBehaviour.hpp"

namespace book {

// The plain drag actor: comes to the front, follows the finger and stays
// where it is released. Every pick-up clears the bank's bulleVisible.
class DragAndDrop : public DragBehaviour {
protected:
    void pickingUp() override;
    void pickedUp() override;
    void released() override;
};

}  // namespace book
