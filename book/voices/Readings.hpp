#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/services/Voices.hpp"

namespace engine {
class SoundChannel;
class SoundService;
struct Platform;
}

namespace book {

// The family's own readings of the pages: one recording a page and language,
// kept on the device under the language's code and the page's class name.
// One reading plays at a time, as a voice over the book's sounds.
class Readings {
public:
    // The stories as the parents' place pages through them and the menu marks them.
    struct Story {
        const char* symbol;      // the story clip, one page a frame
        const char* pagePrefix;  // how its pages' class names begin
        int pages;
    };
    static const std::array<Story, 5> stories;

    // The page's reading in the current language.
    static engine::RecordingShelf::Key keyOf(const std::string& pageClass);
    static bool has(const std::string& pageClass);
    // For each story, whether any of its pages has a reading in the current language.
    static std::array<bool, 5> storiesRead();

    // Stops the reading that plays and plays the page's, if it has one.
    static void read(const std::string& pageClass);
    static void stop();
    // A recording changed on the disk: it is read afresh when next played.
    static void changed(const engine::RecordingShelf::Key& key);

    // Every start of the book begins with nothing read; readings then come
    // from the platform's recordings and play on its sound service.
    static void setUp(const engine::Platform& platform);

private:
    static std::shared_ptr<engine::RecordingShelf> shelf();

    static inline std::weak_ptr<engine::RecordingShelf> shelf_;
    static inline std::weak_ptr<engine::SoundService> sound_;
    static inline std::shared_ptr<engine::SoundChannel> playing_;
};

}  // namespace book
