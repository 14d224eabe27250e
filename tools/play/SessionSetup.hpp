#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/play/Step.hpp"

namespace play {

// Everything a scenario fixes before `start`.
struct SessionSetup {
    struct Flag {
        std::string name;
        Value value;
        int line = 0;
    };

    std::string scene;
    std::filesystem::path assets;
    std::string language = "en";
    std::uint64_t seed = 1;
    std::vector<Flag> flags;
    bool photos = false;
    std::filesystem::path photoFolder;  // where a writable library keeps its pictures
    std::vector<HttpAnswer> routes;
    std::string host;  // "server": the local server; else a URL; empty: the book's own
    std::vector<std::string> failLoads;
    std::filesystem::path microphone;  // what it hears; empty: no microphone
    double unplugMicrophoneAfterMs = -1;
    bool recordings = true;               // false: the folder cannot be made
    std::filesystem::path recordingFolder;
    std::filesystem::path content;  // the scene's content instead of its own (empty: its own)
    bool echoLog = false;
};

}  // namespace play
