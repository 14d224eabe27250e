// The text of every story page stands in the middle of its rounded card in
// every language, Japanese, Korean and Chinese faces with their own line
// heights as much as the Latin one, one line or several.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "BookPlay.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/raster/BitmapData.hpp"

namespace fs = std::filesystem;

namespace {

// Inside the card of the page template, clear of its border.
constexpr int kLeft = 170, kRight = 1110, kTop = 20, kBottom = 146;
constexpr double kCardMiddle = 14 + 138 / 2.0;

struct InkRows {
    int top = -1, bottom = -1;
    double middle() const { return (top + bottom + 1) / 2.0; }
};

// The first and last rows of the card holding the text's dark brown.
InkRows cardInk(const engine::BitmapData& picture) {
    InkRows ink;
    for (int y = kTop; y < kBottom; ++y)
        for (int x = kLeft; x < kRight; ++x) {
            const std::uint32_t rgb = picture.pixel(x, y);
            if (((rgb >> 16) & 0xFF) >= 140 || ((rgb >> 8) & 0xFF) >= 110 || (rgb & 0xFF) >= 100) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            break;
        }
    return ink;
}

engine::DisplayObject* shownPage(play::Session& s, int story) {
    char name[24];
    std::snprintf(name, sizeof name, "histoire%03dClip", story);
    auto* clip = dynamic_cast<engine::Container*>(static_cast<engine::Container*>(s.root())->childByName(name));
    if (!clip || !clip->visible()) return nullptr;
    for (auto& child : clip->children())
        if (child->visible() && dynamic_cast<engine::Clip*>(child.get())) return child.get();
    return nullptr;
}

}  // namespace

TEST(CardText, StandsInTheMiddleOfTheCardInEveryLanguage) {
    const fs::path source(LUMO_SOURCE_DIR);
    for (const char* language : {"en", "de", "ja", "ko", "zh-CN"})
        for (int story : {1, 2, 3, 4, 5}) {
            play::Session s(booktest::bookSetup(language), nullptr);
            const std::string reach = "until root label == mainMenu within 300 frames\n"
                                      "tap on mainMenuClip/Histoire00" + std::to_string(story) + "_MainDebutChapitre\n";
            auto reached = booktest::play(s, reach, "reach.scn");
            ASSERT_EQ(reached.outcome, play::RunResult::Outcome::Passed) << reached.message;
            const auto next = play::parseScenario("tap on nextBtn\nframes 2\n", "next.scn", true);
            int page = 0;
            while (page < 12 && shownPage(s, story)) {
                ++page;
                SCOPED_TRACE(std::string(language) + ", story " + std::to_string(story) + " page " +
                             std::to_string(page));
                const InkRows ink = cardInk(*s.backend().render(1280, 800));
                ASSERT_GE(ink.top, 0) << "no text in the card";
                // Latin descenders hang a little below the band the letters are centred on.
                EXPECT_NEAR(ink.middle(), kCardMiddle, 3.0) << "text from row " << ink.top << " to " << ink.bottom;
                auto went = booktest::play(s, next);
                ASSERT_EQ(went.outcome, play::RunResult::Outcome::Passed) << went.message;
            }
            EXPECT_GE(page, 5);
        }
}
