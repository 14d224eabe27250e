// What the book tells drawing ahead to expect next: the menu from a story's
// last page, between the press and release of Home, and from the screens
// that lead only back to it (the options, the bonus). Elsewhere the next
// screen is left to drawing ahead's own guesses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BookPlay.hpp"
#include "engine/timeline/Clip.hpp"

namespace {

struct Moment {
    const char* name;
    std::string steps;
    bool menuExpected;
};

const std::string kStory2 = "tap on mainMenuClip/Histoire002_MainDebutChapitre\nframes 2\n";
const std::string kNext = "tap on nextBtn\nframes 2\n";

std::string times(int n, const std::string& steps) {
    std::string all;
    for (int i = 0; i < n; ++i) all += steps;
    return all;
}

}  // namespace

TEST(ScreensExpected, TheMenuIsExpectedWhereTheNextTouchMayLeadToIt) {
    const std::vector<Moment> moments = {
        {"the menu", "", false},
        {"a story's first page", kStory2, false},
        {"the page before the last", kStory2 + times(4, kNext), false},
        {"the last page", kStory2 + times(5, kNext), true},
        {"back from the last page", kStory2 + times(5, kNext) + "tap on prevBtn\nframes 2\n", false},
        {"Home pressed", kStory2 + "touch 1 begin on homeBtn\nframes 2\n", true},
        {"the options", "tap on option\nframes 2\n", true},
        {"the bonus", "tap on mainMenuClip/Bonus_MainDebutBonus\nframes 2\n", true},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        play::Session s(booktest::bookSetup(), nullptr);
        const std::string steps = "until root label == mainMenu within 300 frames\n" + m.steps;
        auto played = booktest::play(s, steps, "moment.scn");
        ASSERT_EQ(played.outcome, play::RunResult::Outcome::Passed) << played.message;
        auto* root = dynamic_cast<engine::Clip*>(s.root());
        ASSERT_NE(root, nullptr);
        const std::vector<int> menu = {root->frameOfLabel("mainMenu")};
        EXPECT_EQ(root->expectedFrames(), m.menuExpected ? menu : std::vector<int>{});
    }
}
