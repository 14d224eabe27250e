/*
 * Loads one interface sound on first use and plays it, keeping the sound and its latest channel in
 * static members shared by all callers.
 */
#include "book/shell/soundLumo.hpp"

#include "engine/runtime/Runtime.hpp"

namespace book {

void soundLumo::setUp() {
    // While onglets is still null, each call tries again.
    if (onglets) return;
    if (auto* runtime = engine::Runtime::current()) onglets = runtime->platform().sound->load("AS/soundAS/MAIN/onglets.mp3");
}

void soundLumo::reset() {
    onglets.reset();
    stoponglets.reset();
}

void soundLumo::playonglets() {
    setUp();
    auto* runtime = engine::Runtime::current();
    if (runtime && onglets) stoponglets = runtime->platform().sound->play(onglets, 1.0, 0);
}

}  // namespace book
