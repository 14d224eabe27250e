/*
 * Listens for touch begin, so the sound starts as the finger lands, and takes the sound from the
 * actor's name at that moment.
 */
#include "book/behaviours/ClickableObjectsNoTween.hpp"

#include "book/behaviours/SoundFromName.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

void ClickableObjectsNoTween::onCreated() {
    addListener(engine::events::TouchBegin, this, &ClickableObjectsNoTween::OnTouchBegin);
}

void ClickableObjectsNoTween::OnTouchBegin(engine::TouchEvent&) {
    stringInstance = name();
    playSoundFromName(*player()->platform().sound, stringInstance);
}

}  // namespace book
