#pragma once

#include <memory>

#include "engine/services/Sound.hpp"

namespace engine {
struct Platform;
}

namespace book {

// The process-wide bank of the book's named sounds. Each entry has its sound,
// a channel slot `stop<entry>` holding the channel of its latest play, and a
// `play<entry>()` operation that starts it on a new channel and fills the slot
// (an earlier play of the same entry goes on, out of the bank's reach).
class soundLumoV06 {
public:
#define LUMO_SOUND(entry, suffix, file)                                  \
    static inline std::shared_ptr<engine::Sound> entry;                  \
    static inline std::shared_ptr<engine::SoundChannel> stop##suffix;    \
    static void play##suffix();
#define LUMO_SOUND_LOGGED LUMO_SOUND
#include "book/services/soundLumoV06Entries.inc"
#undef LUMO_SOUND_LOGGED
#undef LUMO_SOUND

    // True until a drag starts; story 2's second page sets it again.
    static inline bool bulleVisible = true;

    // Requests every file from the platform's sound service, in load order,
    // without waiting for any; empties the slots and sets bulleVisible. Run
    // once as the book starts; plays and debug lines then go to `platform`.
    static void setUp(const engine::Platform& platform);
    // Stops a slot's channel; an empty slot or an ended channel is left alone.
    static void stop(const std::shared_ptr<engine::SoundChannel>& slot);
};

}  // namespace book
