#pragma once

#include <string>

#include "book/behaviours/ScaleTweens.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// The pick-up, move and drop sequence every drag actor runs: it follows the
// one finger that picked it up, keeping the finger's offset, and grows while
// it is held. The kinds of drag actor say only what they add to it.
class DragBehaviour : public engine::Clip {
public:
    void onCreated() override;

protected:
    // Before the sound of the actor's name plays.
    virtual void pickingUp() {}
    // Once the drag has started and the actor grows.
    virtual void pickedUp() {}
    // Every move of the finger, for kinds that test where they are.
    virtual bool watchesMoves() const { return false; }
    virtual void moved() {}
    // After the drag has ended and the actor shrinks.
    virtual void released() {}
    // The plain, armour and potion kinds write "touch begin" and "touch end".
    virtual bool logsTouches() const { return true; }

    // Ends the drag of the finger that holds the actor.
    void endDragOfTouch();
    void log(const std::string& line) const;

    std::string stringInstance;
    ScaleTweens tweens;

private:
    void beginDrag(engine::TouchEvent& event);
    void moveDrag(engine::TouchEvent& event);
    void endDrag(engine::TouchEvent& event);
    void tweenButtonScaleUp();
    void tweenButtonScaleNormal();
    // Let go where no finger could take it again, it is put back where it
    // was picked up (by the input router); if it cannot be taken there
    // either (turned meanwhile), it goes to its authored place.
    void putWithinReach();

    int touchPoint_ = -1;
    engine::Point authoredAt_;
};

}  // namespace book
