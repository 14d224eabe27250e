/*
 * Reads the clip's name at each touch begin, not at creation, and lets playSoundFromName choose
 * the sound.
 */
#include "book/behaviours/ClickableObjectsNoTween.hpp"

#include "book/behaviours/SoundFromName.hpp"

namespace book {

void ClickableObjectsNoTween::onCreated() {
    addListener(engine::events::TouchBegin, this, &ClickableObjectsNoTween::OnTouchBegin);
}

void ClickableObjectsNoTween::OnTouchBegin(engine::TouchEvent&) {
    stringInstance = name();
    playSoundFromName(stringInstance);
}

}  // namespace book
