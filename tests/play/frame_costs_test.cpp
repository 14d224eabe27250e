// Frame costs of a scenario: every frame it shows, counted from the first
// of each screen, and steady runs where it stands; the scenario plays on as
// if nothing had been measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tools/play/FrameCosts.hpp"
#include "tools/play/Runner.hpp"
#include "tools/play/ScenarioParser.hpp"

namespace fs = std::filesystem;

namespace {

// Null costs plays the scenario unmeasured; otherwise the results land in the caller's object.
// What the scenario prints is dropped, so tests judge by the result and the costs.
play::RunResult run(const std::string& scene, const std::string& scenario, play::FrameCosts* costs) {
    play::RunOptions o;
    o.assets = fs::path(LUMO_SOURCE_DIR) / "assets";
    o.defaultScene = scene;
    o.outDir = fs::temp_directory_path() / "lumo-play-test-costs";
    o.frameCosts = costs;
    std::ostringstream printed;
    return play::runScenario(play::parseScenario(scenario, "t.scn"), o, printed);
}

// Flattens visits to "from>to" strings in the order they were recorded, so a whole path through
// screens compares as one list.
std::vector<std::string> changes(const play::FrameCosts& costs) {
    std::vector<std::string> names;
    for (const auto& v : costs.visits()) names.push_back(v.from + ">" + v.to);
    return names;
}

}  // namespace

// Plays one scenario three times, unmeasured, with the default kind of costs and with every frame
// recorded, and holds the last two to the first.
TEST(FrameCosts, MeasuresHeldWaitsAndScreenshotsWithoutDisturbingTheScenario) {
    const char* scenario =
        "start\n"
        "touch 1 begin on ACTstar\n"
        "wait 200ms\n"
        "touch 1 end at 700,300\n"
        "screenshot after.png\n"
        "expect ACTstar x > 0\n";
    play::RunResult plain = run("demo", scenario, nullptr);
    play::FrameCosts costs;
    play::RunResult measured = run("demo", scenario, &costs);
    play::FrameCosts every(play::FrameCosts::Kind::EveryFrame);
    play::RunResult watched = run("demo", scenario, &every);
    for (const auto& r : {measured, watched}) {
        ASSERT_EQ(r.outcome, plain.outcome) << r.message;
        // Equal book time shows that measuring added nothing to the scenario's own clock.
        EXPECT_EQ(r.bookMs, plain.bookMs);
    }
    // One entry comes from the wait while the touch is held, the other from the screenshot, which
    // is named after its file without the extension.
    ASSERT_EQ(costs.screens().size(), 2u);
    EXPECT_EQ(costs.screens()[1].name, "after");
    for (const auto& s : costs.screens()) {
        EXPECT_GT(s.medianMs, 0) << s.name;
        EXPECT_GE(s.worstMs, s.medianMs) << s.name;
    }
    EXPECT_TRUE(costs.visits().empty());
    // Every frame: the frames of the held wait are among those of the one
    // screen shown, and nothing is played on in a copy.
    EXPECT_TRUE(every.screens().empty());
    ASSERT_EQ(changes(every), std::vector<std::string>{"start>frame001"});
    const auto visit = every.visits()[0];
    EXPECT_EQ(visit.frames, 6);
    EXPECT_GE(visit.worstMs, visit.worstChangeMs);
    // Together with the line above this orders the three figures: median, then worst change, then
    // worst frame.
    EXPECT_GE(visit.worstChangeMs, visit.medianMs);
    for (const auto* kind : {&costs, &every}) {
        std::ostringstream lines;
        kind->write(lines);
        const std::string text = lines.str();
        // One line is written per entry: two screens for the default kind, one visit for the
        // other.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kind == &costs ? 2 : 1);
    }
}

TEST(FrameCosts, EveryChangeOfScreenIsAVisitFromItsFirstFrame) {
    play::FrameCosts costs(play::FrameCosts::Kind::EveryFrame, 320, 200);
    play::RunResult r = run("book",
                            "start\n"
                            "until root label == mainMenu within 300 frames\n"
                            "frames 5\n"
                            "key back\n"
                            "frames 20\n",
                            &costs);
    ASSERT_EQ(r.outcome, play::RunResult::Outcome::Passed) << r.message;
    // The visits form a chain, each starting where the previous one ended. The back key leaves the
    // label at mainMenu but adds "+over", and that alone counts as a new screen.
    EXPECT_EQ(changes(costs), (std::vector<std::string>{"start>logo", "logo>mainMenu", "mainMenu>mainMenu+over"}));
}
