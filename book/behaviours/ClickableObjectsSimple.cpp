/*
 * Waits for a full tap before it sounds, then bounces the clip from 0.8 back to full size.
 */
#include "book/behaviours/ClickableObjectsSimple.hpp"

#include "book/behaviours/SoundFromName.hpp"

namespace book {

void ClickableObjectsSimple::onCreated() {
    addListener(engine::events::TouchTap, this, &ClickableObjectsSimple::onTouchTap);
}

void ClickableObjectsSimple::onTouchTap(engine::TouchEvent&) {
    stringInstance = name();
    playSoundFromName(stringInstance);
    tweens.start(*this, 0.8, 1, 8);
}

}  // namespace book
