// Story 5's doors: over many showings, and many seeds of the book's random
// source, the right door stands in each of the three places about a third of
// the time and the wrong doors take the other two.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tools/play/Runner.hpp"
#include "tools/play/ScenarioParser.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int seeds = 20;
constexpr int showings = 30;
const char* const doors[] = {"ACTporte01Hist05Page05", "ACTporte02Hist05Page05", "ACTporte03Hist05Page05"};

// The doors' places at every showing of the page, door 1 to 3 each time.
std::string showPageAgainAndAgain(int seed) {
    std::ostringstream s;
    s << "seed " << seed << "\nstart\nuntil root label == mainMenu within 300 frames\n"
      << "tap on mainMenuClip/Histoire005_MainDebutChapitre\n";
    for (int i = 0; i < 4; ++i) s << "tap on nextBtn\n";
    for (int i = 0; i < showings; ++i) {
        s << "frame\n";
        for (const char* door : doors) s << "print histoire005Clip/hist05Page05/" << door << " x\n";
        s << "tap on prevBtn\ntap on nextBtn\n";
    }
    return s.str();
}

}  // namespace

TEST(DoorPlaces, TheRightDoorStandsInEachPlaceAboutAThirdOfTheTime) {
    play::RunOptions options;
    options.assets = fs::path(LUMO_SOURCE_DIR) / "assets";
    options.defaultScene = "book";
    options.outDir = fs::temp_directory_path() / "lumo-door-places";
    fs::create_directories(options.outDir);

    std::map<int, int> rightDoorAt;
    const std::regex printed(R"(x = (\d+))");
    for (int seed = 1; seed <= seeds; ++seed) {
        std::ostringstream out;
        auto result = play::runScenario(play::parseScenario(showPageAgainAndAgain(seed), "doors.scn"), options, out);
        ASSERT_EQ(result.outcome, play::RunResult::Outcome::Passed) << result.message;

        std::vector<int> xs;
        const std::string text = out.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), printed); it != std::sregex_iterator(); ++it)
            xs.push_back(std::stoi((*it)[1]));
        ASSERT_EQ(xs.size(), static_cast<size_t>(3 * showings)) << text;
        for (size_t i = 0; i < xs.size(); i += 3) {
            const std::set<int> places{xs[i], xs[i + 1], xs[i + 2]};
            EXPECT_EQ(places, (std::set<int>{511, 747, 981})) << "seed " << seed << ", showing " << i / 3;
            rightDoorAt[xs[i + 2]] += 1;
        }
    }
    const int all = seeds * showings;
    for (int place : {511, 747, 981}) {
        const double share = static_cast<double>(rightDoorAt[place]) / all;
        EXPECT_GT(share, 0.28) << "the right door at " << place;
        EXPECT_LT(share, 0.39) << "the right door at " << place;
    }
}
