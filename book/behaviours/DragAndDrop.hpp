#pragma once

#include "book/behaviours/DragBehaviour.hpp"

namespace book {

// The plain drag actor: comes to the front, follows the finger and stays
// where it is released. Every pick-up clears the bank's bulleVisible.
class DragAndDrop : public DragBehaviour {
public:
    void onCreated() override;

private:
    void beginDrag(engine::TouchEvent& event);
    void endDrag(engine::TouchEvent& event);
};

}  // namespace book
