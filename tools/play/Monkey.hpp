#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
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

// What one screen got of the monkey's play.
struct ScreenShare {
    long events = 0;
    double bookMs = 0;
};

struct MonkeyResult {
    bool ok = true;
    std::string message;  // what went wrong, with the event and the seed
    long events = 0;
    long starts = 0;
    double bookMs = 0;      // virtual time played, over all starts
    double worstFrameMs = 0;
    // By screen as the tour names them ("histoire002-p05-hist02Page05"),
    // with the pages of every story entered that were never shown at zero
    // ("histoire004-p07").
    std::map<std::string, ScreenShare> shares;
};

// Random touches of one to five fingers, drags, taps, Back presses,
// deactivations and waits over whatever is on the screen, starting the
// scene again whenever it exits. Touches land on the stage; a part of them
// take the way, learned from earlier taps, towards the screen that has had
// the least play, so every page gets its share. The book is checked
// whenever it has settled with no finger down (SettledChecks). The same seed
// plays the same events.
MonkeyResult runMonkey(const MonkeyOptions& options);

// The shares as lines: screen, events, seconds of book time.
void printShares(const MonkeyResult& result, std::ostream& out);

}  // namespace play
