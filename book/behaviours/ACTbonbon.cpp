/*
 * Hangs two frame cues on the clip's timeline, beside the base class's touch listener.
 */
#include "book/behaviours/ACTbonbon.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

void ACTbonbon::onCreated() {
    ClickableObjectsNoTween::onCreated();
    setCue(2, [] { soundLumoV06::playpopopop(); });
    setCue(80, [this] { stop(); });
}

}  // namespace book
