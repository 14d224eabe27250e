/*
 * Turns a touch on the actor into its sound and a short bounce of a sibling picture found by name.
 */
#include "book/behaviours/ClickableObjects.hpp"

#include "book/behaviours/SoundFromName.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

void ClickableObjects::onCreated() { addListener(engine::events::TouchBegin, this, &ClickableObjects::onTap); }

void ClickableObjects::onTap(engine::TouchEvent&) {
    stringInstance = name();
    if (auto* p = player()) p->log("clickableObjects class : " + stringInstance);
    playSoundFromName(*player()->platform().sound, stringInstance);
    // "lapin_02" gives "lapin_img"; a name without an underscore is kept whole, so "lapin" gives
    // the same.
    imageTweenName = stringInstance.substr(0, stringInstance.find('_')) + "_img";
    imageTween = parent() ? parent()->childByName(imageTweenName) : nullptr;
    if (imageTween) tweens.start(player()->tweens(), *imageTween, 1.1, 1, 8);
}

}  // namespace book
