// The sound bank's erreur3 writes its file's load failure to the debug log,
// whether the failure came before the play or after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backends/headless/HeadlessBackend.hpp"
#include "book/services/soundLumoV06.hpp"

namespace {

// Counts the lines that contain the text anywhere, so a line may carry more words around it and
// still count once. The failure line and the play line name the same path but neither contains the
// other's text, so their counts stay independent.
long linesWith(const headless::RecordingLog& log, const std::string& text) {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

TEST(SoundBank, Erreur3SaysItsFileFailedToLoadWhetherItFailedBeforeOrAfterThePlay) {
    const std::string failure = "erreur de chargement soundAS/erreur3.mp3";
    struct Case {
        const char* what;
        bool loadedBeforePlay;
    };
    for (const Case c : {Case{"failed before the play", true}, Case{"fails after the play", false}}) {
        SCOPED_TRACE(c.what);
        headless::HeadlessOptions options;
        options.assetRoot = LUMO_SOURCE_DIR "/assets";
        headless::HeadlessBackend backend(options);
        backend.sound().failPath("soundAS/erreur3.mp3");
        book::soundLumoV06::setUp(backend.runtime().platform());
        // Only this step lets the pending load come to its end before the play. In the second case
        // the play is asked for while the load is still open, and the failure arrives during the
        // step that follows it.
        if (c.loadedBeforePlay) backend.advanceMs(10);
        book::soundLumoV06::playerreur3();
        backend.advanceMs(10);
        EXPECT_EQ(linesWith(backend.log(), "play soundAS/erreur3.mp3"), 1);
        EXPECT_EQ(linesWith(backend.log(), failure), 1);
        // A second play says so again, once.
        book::soundLumoV06::playerreur3();
        backend.advanceMs(10);
        // The log keeps its lines, so the count runs on: one from the first play and one from this
        // one make 2. Each case starts from 0 again because it builds its own backend.
        EXPECT_EQ(linesWith(backend.log(), failure), 2);
    }
}

TEST(SoundBank, Erreur3ThatLoadsSaysNothingOfAFailure) {
    headless::HeadlessOptions options;
    options.assetRoot = LUMO_SOURCE_DIR "/assets";
    headless::HeadlessBackend backend(options);
    book::soundLumoV06::setUp(backend.runtime().platform());
    backend.advanceMs(10);
    book::soundLumoV06::playerreur3();
    backend.advanceMs(10);
    // Searched without a path, so a failed load of another sound in the bank would fail the test
    // too.
    EXPECT_EQ(linesWith(backend.log(), "erreur de chargement"), 0);
    EXPECT_EQ(linesWith(backend.log(), "play soundAS/erreur3.mp3"), 1);
}
