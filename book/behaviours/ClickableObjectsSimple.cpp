/*
 * Answers a completed tap with the sound of the actor's name, then scales the actor itself from
 * 0.8 back to 1 over 8 frames.
 */
#include "book/behaviours/ClickableObjectsSimple.hpp"

#include "book/behaviours/SoundFromName.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

void ClickableObjectsSimple::onCreated() {
    addListener(engine::events::TouchTap, this, &ClickableObjectsSimple::onTouchTap);
}

void ClickableObjectsSimple::onTouchTap(engine::TouchEvent&) {
    stringInstance = name();
    playSoundFromName(*player()->platform().sound, stringInstance);
    tweens.start(player()->tweens(), *this, 0.8, 1, 8);
}

}  // namespace book
