// A sound file that is empty, broken or missing stays silent, and the debug
// log names it once, however often it is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "backends/headless/HeadlessBackend.hpp"

namespace fs = std::filesystem;

TEST(BrokenSoundFiles, StaySilentAndAreNamedOnceInTheDebugLog) {
    const fs::path root = fs::temp_directory_path() / "lumo-broken-sounds";
    fs::remove_all(root);
    fs::create_directories(root / "soundAS");
    // The temporary stream creates the file and closes it at once, leaving it at zero bytes.
    std::ofstream(root / "soundAS/empty.mp3");
    {
        // The inner block closes the stream, so all 5600 bytes are on disk before the backend
        // opens the file.
        std::ofstream text(root / "soundAS/text.mp3");
        for (int i = 0; i < 200; ++i) text << "this is not a sound at all. ";
    }
    headless::HeadlessOptions options;
    options.assetRoot = root;
    headless::HeadlessBackend backend(options);
    auto& sounds = backend.sound();
    for (const char* file : {"soundAS/empty.mp3", "soundAS/text.mp3", "soundAS/missing.mp3"}) {
        SCOPED_TRACE(file);
        auto first = sounds.load(file);
        // Asking a second time must give a failed sound again without a second log line.
        auto second = sounds.load(file);
        // The states are read only after the backend's clock has moved on.
        backend.advanceMs(10);
        EXPECT_EQ(first->state(), engine::Sound::State::Failed);
        EXPECT_EQ(second->state(), engine::Sound::State::Failed);
        // Playing a failed sound still has to return a channel, which reports that it is not
        // playing.
        auto channel = sounds.play(first, 1, 0);
        EXPECT_FALSE(channel->playing());
        const std::string line = "sound did not load: " + (root / file).string();
        const auto& lines = backend.log().lines();
        // Counts whole lines equal to the message, after two loads and one attempt to play.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    }
}
