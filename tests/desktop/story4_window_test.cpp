/*
 * Plays a story in a real desktop window by putting SDL finger events in the queue and turning the
 * backend so that the book takes them in. What to touch is found by instance name in the live
 * display tree, and its bounds on the stage give the point. The test waits for each page before it
 * looks up the next button, because the lookups see only what is on the stage at that moment.
 */
#include <string_view>

#include "app/BookStart.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/display/Container.hpp"
#include "tests/desktop/DesktopFixture.hpp"

namespace {

using engine::Point;

// The first object of that instance name under `o`, depth first.
engine::DisplayObject* findNamed(engine::DisplayObject& o, std::string_view name) {
    if (o.name() == name) return &o;
    // The check keeps the cast below valid: only a container has children to walk.
    if (!o.isContainer()) return nullptr;
    for (const auto& child : static_cast<engine::Container&>(o).children())
        if (auto* hit = findNamed(*child, name)) return hit;
    return nullptr;
}

// A finger in the 1280 x 800 window, whose pixels are stage units.
void finger(Uint32 type, Point at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = 1;
    // SDL gives touch positions as fractions of the window, so x 640 goes out as 0.5 and y 200 as
    // 0.25.
    e.tfinger.x = static_cast<float>(at.x / 1280);
    e.tfinger.y = static_cast<float>(at.y / 800);
    SDL_PushEvent(&e);
}

Point middleOf(const engine::DisplayObject& o, const engine::DisplayObject& stage) {
    const auto box = o.bounds(&stage);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// The story's last page in the window: through the menu and six pages to the
// pebbles, and the end of the story once the five are laid.
TEST_F(DesktopTest, StoryFourPlaysFromTheMenuToItsLastPageEnd) {
    auto& backend = open(1280, 800);
    auto book = app::startBook(backend.runtime(), std::filesystem::path(LUMO_SOURCE_DIR) / "assets");
    auto& stage = backend.runtime().stage();
    auto find = [&](std::string_view name) { return findNamed(stage, name); };
    auto tap = [&](Point at) {
        finger(SDL_FINGERDOWN, at);
        backend.turn(10);
        finger(SDL_FINGERUP, at);
        backend.turn(10);
    };

    ASSERT_TRUE(turnUntil([&] { return find("Histoire004_MainDebutChapitre") != nullptr; }, 15));
    backend.turn(100);
    tap(middleOf(*find("Histoire004_MainDebutChapitre"), stage));
    ASSERT_TRUE(turnUntil([&] { return find("histoire004Clip") != nullptr; }));
    auto* story = dynamic_cast<engine::Clip*>(find("histoire004Clip"));
    ASSERT_NE(story, nullptr);
    // The clip starts on frame 1, so six taps lead to frames 2 to 7. Waiting for the exact frame
    // keeps a tap from falling on the page before.
    for (int page = 2; page <= 7; ++page) {
        tap(middleOf(*find("nextBtn"), stage));
        ASSERT_TRUE(turnUntil([&] { return story->currentFrame() == page; })) << "page " << page;
    }
    ASSERT_TRUE(turnUntil([&] { return find("ACTzoneHist04Page06") != nullptr; }));
    const Point pile = middleOf(*find("ACTzoneHist04Page06"), stage);
    for (const char* pebble : {"ACTcaillou01Hist04Page06_poserBoule", "ACTcaillou02Hist04Page06_poserBoule",
                               "ACTcaillou03Hist04Page06_poserBoule", "ACTcaillou04Hist04Page06_poserBoule",
                               "ACTcaillou05Hist04Page06_poserBoule"}) {
        const Point from = middleOf(*find(pebble), stage);
        finger(SDL_FINGERDOWN, from);
        backend.turn(20);
        for (int step = 1; step <= 6; ++step) {
            SDL_Event e{};
            e.type = SDL_FINGERMOTION;
            // The same touch and finger ids as in finger(), so that press, motion and release
            // belong to one finger.
            e.tfinger.touchId = 3;
            e.tfinger.fingerId = 1;
            // Six equal steps end on the pile itself: from x 100 to 700 they are 200, 300 and so
            // on up to 700.
            e.tfinger.x = static_cast<float>((from.x + (pile.x - from.x) * step / 6) / 1280);
            e.tfinger.y = static_cast<float>((from.y + (pile.y - from.y) * step / 6) / 800);
            SDL_PushEvent(&e);
            backend.turn(20);
        }
        finger(SDL_FINGERUP, pile);
        backend.turn(20);
    }
    // The two clips are searched under the zone's parent, not from the stage, so that one of the
    // same name elsewhere is not taken for them.
    auto* page = find("ACTzoneHist04Page06")->parent();
    auto* text = dynamic_cast<engine::Clip*>(findNamed(*page, "text_en"));
    auto* star = dynamic_cast<engine::Clip*>(findNamed(*page, "starWin"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(turnUntil([&] { return text->currentLabel() == "histoire04page06_B"; }, 2));
    // The text turns first, and the star must still rest on its first frame then.
    EXPECT_EQ(star->currentFrame(), 1);
    // the snore, then the star with the end of the story
    EXPECT_TRUE(turnUntil([&] { return star->currentFrame() > 1; }, 4));
}

}  // namespace
