#include "book/services/soundLumoV06.hpp"

#include "engine/core/Printable.hpp"
#include "engine/services/Platform.hpp"

namespace book {

namespace {

// The device's services, given at each start; held weakly, so that the bank
// falls silent when the platform that gave them is gone.
std::weak_ptr<engine::SoundService> soundService;
std::weak_ptr<engine::DebugLog> debugLog;

std::shared_ptr<engine::SoundService> service() { return soundService.lock(); }

std::shared_ptr<engine::SoundChannel> playOnce(const std::shared_ptr<engine::Sound>& sound) {
    auto sounds = service();
    if (!sounds || !sound) return nullptr;
    return sounds->play(sound, 1.0, 0);
}

void logLine(const std::string& text) {
    if (auto log = debugLog.lock()) log->line(engine::printable(text));
}

// A sound that has already failed says so at once; one still loading gets
// one listener however often it is played.
void watchLoadFailure(const std::shared_ptr<engine::Sound>& sound, const std::string& file) {
    if (!sound) return;
    auto sayFailed = [file] { logLine("erreur de chargement " + file); };
    if (sound->state() == engine::Sound::State::Failed) return sayFailed();
    sound->addListener(engine::events::LoadFailed,
                       engine::Handler::keyed(sound.get(), "logLoadFailure", [sayFailed](engine::Event&) { sayFailed(); }));
}

}  // namespace

void soundLumoV06::setUp(const engine::Platform& platform) {
    soundService = platform.sound;
    debugLog = platform.log;
    auto sounds = service();
#define LUMO_SOUND(entry, suffix, file)                 \
    entry = sounds ? sounds->load(file) : nullptr;      \
    stop##suffix.reset();
#define LUMO_SOUND_LOGGED LUMO_SOUND
#include "book/services/soundLumoV06Entries.inc"
#undef LUMO_SOUND_LOGGED
#undef LUMO_SOUND
    bulleVisible = true;
}

#define LUMO_SOUND(entry, suffix, file) \
    void soundLumoV06::play##suffix() { stop##suffix = playOnce(entry); }
#define LUMO_SOUND_LOGGED(entry, suffix, file)                         \
    void soundLumoV06::play##suffix() {                                \
        logLine("play " file);                                          \
        watchLoadFailure(entry, file);                                  \
        stop##suffix = playOnce(entry);                                 \
    }
#include "book/services/soundLumoV06Entries.inc"
#undef LUMO_SOUND_LOGGED
#undef LUMO_SOUND

void soundLumoV06::stop(const std::shared_ptr<engine::SoundChannel>& slot) {
    if (slot) slot->stop();
}

}  // namespace book
