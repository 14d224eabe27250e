// Frame costs measured where a scenario stands: one line per measured
// screen, and the scenario plays on as if nothing had been measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tools/play/FrameCosts.hpp"
#include "tools/play/Runner.hpp"
#include "tools/play/ScenarioParser.hpp"

namespace fs = std::filesystem;

namespace {

// The wait falls between the touch's begin and end, so it is a wait with a finger down and gets
// measured. The screenshot is the second measured screen, named `after` from its file name.
const char* kScenario =
    "scene demo\n"
    "start\n"
    "touch 1 begin on ACTstar\n"
    "wait 200ms\n"
    "touch 1 end at 700,300\n"
    "screenshot after.png\n"
    "expect ACTstar x > 0\n";

play::RunResult run(play::FrameCosts* costs) {
    play::RunOptions o;
    o.assets = fs::path(LUMO_SOURCE_DIR) / "assets";
    o.defaultScene = "demo";
    o.outDir = fs::temp_directory_path() / "lumo-play-test-costs";
    o.frameCosts = costs;
    std::ostringstream printed;
    return play::runScenario(play::parseScenario(kScenario, "t.scn"), o, printed);
}

}  // namespace

TEST(FrameCosts, MeasuresHeldWaitsAndScreenshotsWithoutDisturbingTheScenario) {
    // The unmeasured run is the yardstick: the measured one must end with the same outcome at the
    // same book time, or measuring has moved the scenario on.
    play::RunResult plain = run(nullptr);
    play::FrameCosts costs;
    play::RunResult measured = run(&costs);
    ASSERT_EQ(measured.outcome, plain.outcome) << measured.message;
    EXPECT_EQ(measured.bookMs, plain.bookMs);
    // Asserted rather than expected, as the next line reads index 1.
    ASSERT_EQ(costs.screens().size(), 2u);
    EXPECT_EQ(costs.screens()[1].name, "after");
    for (const auto& s : costs.screens()) {
        EXPECT_GT(s.medianMs, 0) << s.name;
        EXPECT_GE(s.worstMs, s.medianMs) << s.name;
    }
    std::ostringstream lines;
    costs.write(lines);
    const std::string text = lines.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}
