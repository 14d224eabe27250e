/*
 * Looks up, plays and stops the recorded readings of pages, through static state shared by the
 * whole book. setUp() keeps weak references to the platform's recordings and sound service, and
 * keyOf() joins the current language to a page's class name to make the key for the lookups.
 * Before setUp(), or once the platform is gone, has() answers false and read() plays nothing.
 */
#include "book/voices/Readings.hpp"

#include "book/services/Languages.hpp"
#include "engine/services/Platform.hpp"
#include "engine/services/Sound.hpp"

namespace book {

// No prefix may begin another, or storiesRead() would mark two stories for one recording. "page"
// is not the start of "hist02Page", so the first row keeps to its own pages.
const std::array<Readings::Story, 5> Readings::stories = {{{"histoire001Story", "page", 8},
                                                            {"histoire002Story", "hist02Page", 6},
                                                            {"histoire003Story", "hist03Page", 6},
                                                            {"histoire004Story", "hist04Page", 7},
                                                            {"histoire005Story", "hist05Page", 6}}};

engine::RecordingShelf::Key Readings::keyOf(const std::string& pageClass) {
    return {Languages::langueCourante, pageClass};
}

// Held weakly, as the sound bank holds its services: gone with the platform.
std::shared_ptr<engine::RecordingShelf> Readings::shelf() { return shelf_.lock(); }

bool Readings::has(const std::string& pageClass) {
    auto readings = shelf();
    return readings && readings->has(keyOf(pageClass));
}

std::array<bool, 5> Readings::storiesRead() {
    std::array<bool, 5> read{};
    auto readings = shelf();
    if (!readings) return read;
    for (const auto& key : readings->keys())
        for (size_t n = 0; n < stories.size(); ++n)
            if (key.shelf == Languages::langueCourante && key.name.starts_with(stories[n].pagePrefix)) read[n] = true;
    return read;
}

void Readings::read(const std::string& pageClass) {
    // Comes before the lookup, so a page without a reading still silences the one before it.
    stop();
    auto sound = sound_.lock();
    if (!sound || !has(pageClass)) return;
    playing_ = sound->playVoice(sound->load(shelf()->soundPath(keyOf(pageClass))));
}

void Readings::stop() {
    if (playing_) playing_->stop();
    playing_.reset();
}

void Readings::changed(const engine::RecordingShelf::Key& key) {
    auto readings = shelf();
    auto sound = sound_.lock();
    if (readings && sound) sound->forget(readings->soundPath(key));
}

void Readings::setUp(const engine::Platform& platform) {
    shelf_ = platform.recordings;
    sound_ = platform.sound;
    playing_.reset();
}

}  // namespace book
