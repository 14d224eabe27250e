#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace play {

class TraceWriter;

struct PageMonkeyOptions {
    std::filesystem::path assets;
    std::string page;      // the page's class: "hist02Page06"
    std::string language = "en";
    long events = 100;
    std::uint64_t seed = 1;
    double stallMs = 1000;
    TraceWriter* trace = nullptr;
};

struct PageMonkeyResult {
    bool ok = true;
    std::string message;  // what went wrong, with the page, language, event and seed
    long events = 0;
    // How the page was finished: "by play" (the monkey finished it),
    // "by its walkthrough", or "by its pieces".
    std::string finished;
};

// Many fingers at once on one page of the book: each finger goes down on
// the page, wanders anywhere (over the page buttons, the text, off the
// stage's edges) and lifts or is cancelled there, in any order. The book is
// checked whenever it has settled with no finger down (SettledChecks).
// Afterwards the page must still be finished: by the play itself, else by
// its walkthrough with the steps on pieces already used left out, else by
// taking each piece left, and whatever else the walkthrough drags, to every
// place the walkthrough takes pieces to.
PageMonkeyResult runPageMonkey(const PageMonkeyOptions& options);

// The device languages the book knows, in its order.
std::vector<std::string> bookLanguages();

}  // namespace play
