// Scenarios played on the demo scene: checks, mistakes, traces and the tour.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/play/Runner.hpp"
#include "tools/play/ScenarioParser.hpp"
#include "tools/play/SolvedTour.hpp"
#include "tools/play/TraceWriter.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(LUMO_SOURCE_DIR) / "assets";

// Gives an empty directory under the system's temporary one, so a file found there afterwards was
// written by the present run. Two users of the same name would wipe each other's files.
fs::path scratch(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("lumo-play-test-" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Plays a scenario given as text, under the name "t.scn" that the messages quote. Without `out`,
// each call empties and reuses the same "run" directory. Mistakes met while playing come back in
// the result, whereas a text that does not parse throws out of here.
play::RunResult run(const std::string& text, play::TraceWriter* trace = nullptr, fs::path out = {}) {
    play::RunOptions o;
    o.assets = kAssets;
    o.defaultScene = "demo";
    o.trace = trace;
    o.outDir = out.empty() ? scratch("run") : out;
    std::ostringstream printed;
    return play::runScenario(play::parseScenario(text, "t.scn"), o, printed);
}

}  // namespace

TEST(Runner, PlaysTouchesAndChecksWhatTheyDid) {
    // `mark` stands just before the tap so that the list of sounds holds what the tap started and
    // nothing earlier.
    auto r = run(
        "scene demo\n"
        "language ja\n"
        "start\n"
        "expect titles label == ja\n"
        "mark\n"
        "tap on ACTball\n"
        "frames 2\n"
        "expect sounds == [MainOnglets]\n"
        "expect ACTball/ball_img scale > 1\n"
        "drag 4 from on ACTstar to 760,270 frames 8\n"
        "expect ACTstar x == 760\n"
        "expect ACTstar index == 9\n"
        "until log contains \"the sun shines\" within 60 frames\n"
        "back\n"
        "expect back cancelled false\n"
        "expect exited\n");
    EXPECT_EQ(r.outcome, play::RunResult::Outcome::Passed) << r.message;
}

TEST(Runner, AFailedCheckSaysWhereWhatWasExpectedAndWhatWasFound) {
    struct Case {
        const char* text;
        play::RunResult::Outcome outcome;
        const char* says;
    };
    using O = play::RunResult::Outcome;
    const Case cases[] = {
        {"start\nexpect ACTstar x == 10\n", O::Failed, "t.scn:2: check failed: ACTstar x: expected 10, found 560"},
        {"start\ntap on ACTball\nexpect sounds == []\n", O::Failed,
         "t.scn:3: check failed: sounds since the mark: expected [], found [soundAS/MainOnglets.mp3]"},
        {"start\nuntil ACTstar x == 0 within 5 frames\n", O::Failed, "expected 0, found 560 within 5 frames"},
        {"start\ntap on ACTnothing\n", O::Mistake, "t.scn:2: error: no \"ACTnothing\" in root (children:"},
        {"start\nexpect field root nope == 1\n", O::Mistake, "root has no field \"nope\""},
        {"flag RefsX.nothing true\nstart\n", O::Mistake, "t.scn:2: error: flag RefsX.nothing (line 1): no such"},
        {"start\nexpect ACTstar x == far\n", O::Mistake, "malformed value \"far\""},
        {"start\nexpect ACTstar tint == \"#FFCC00\"\n", O::Failed,
         "t.scn:2: check failed: ACTstar tint: expected \"#FFCC00\", found \"none\""},
        {"start\nback\ntap at 1,1\n", O::Mistake, "t.scn:3: error: the book has exited"},
    };
    for (const auto& c : cases) {
        auto r = run(c.text);
        EXPECT_EQ(r.outcome, c.outcome) << c.text;
        // The expected text may be any part of the message, so the list of children after
        // "(children:" need not be spelled out.
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    }
}

TEST(Runner, TracesEveryEffectAsJsonLines) {
    fs::path dir = scratch("trace");
    {
        // The inner block destroys the writer before the file is read back, so nothing it still
        // holds is missed.
        play::TraceWriter trace(dir / "t.jsonl");
        // `dir` is also the output directory, which is why the relative path puts the picture in
        // dir/shots. The one-second wait leaves time for the sound to end and the log line to
        // appear, both of which are looked for below.
        auto r = run("start\ntap on ACTball\nwait 1s\nscreenshot shots/one.png 320x200\nback\n", &trace, dir);
        ASSERT_EQ(r.outcome, play::RunResult::Outcome::Passed) << r.message;
    }
    std::ifstream in(dir / "t.jsonl");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    for (const char* kind : {"\"type\":\"start\"", "\"type\":\"input\"", "\"type\":\"sound\"",
                             "\"file\":\"soundAS/MainOnglets.mp3\"", "\"type\":\"sound-end\"",
                             "\"text\":\"the sun shines\"", "\"type\":\"exit\""})
        EXPECT_NE(all.find(kind), std::string::npos) << kind;
    EXPECT_GT(fs::file_size(dir / "shots/one.png"), 500u);
}

TEST(Tour, WritesAPictureOfEveryScreen) {
    fs::path dir = scratch("tour");
    EXPECT_EQ(play::tour(kAssets, dir, "demo"), 1);
    EXPECT_TRUE(fs::exists(dir / "01-frame001.png"));
}
