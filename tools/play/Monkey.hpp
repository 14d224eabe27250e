#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace play {

class TraceWriter;

struct MonkeyOptions {
    std::filesystem::path assets;
    std::string scene;  // "" for the default one
    long events = 200;
    std::uint64_t seed = 1;
    double stallMs = 1000;  // a displayed frame that takes longer is a stall
    TraceWriter* trace = nullptr;
};

struct MonkeyResult {
    bool ok = true;
    std::string message;  // what went wrong, with the event and the seed
    long events = 0;
    long starts = 0;
    double bookMs = 0;      // virtual time played, over all starts
    double worstFrameMs = 0;
};

// Random touches of one to five fingers, drags, taps, Back presses,
// deactivations and waits over whatever is on the screen, starting the
// scene again whenever it exits. The same seed plays the same events.
MonkeyResult runMonkey(const MonkeyOptions& options);

}  // namespace play
