/*
 * Records how loading ended and then tells listeners; state and length are set first, so handlers
 * read the final values.
 */
#include "engine/services/Sound.hpp"

namespace engine {

void Sound::markReady(double lengthMs) {
    state_ = State::Ready;
    lengthMs_ = lengthMs;
    Event e(events::Complete);
    dispatch(e);
}

void Sound::markFailed() {
    state_ = State::Failed;
    Event e(events::LoadFailed);
    dispatch(e);
}

}  // namespace engine
