// After each page's puzzle, every tap actor that can be seen still answers a
// tap wherever it is drawn: decorations, finished animations and hints in
// front of it take no touches. Only another actor may stand in its way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BookPlay.hpp"
#include "book/behaviours/ClickableObjects.hpp"
#include "book/behaviours/ClickableObjectsNoTween.hpp"
#include "book/behaviours/ClickableObjectsSimple.hpp"
#include "book/behaviours/DragBehaviour.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/events/Event.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/ScenarioParser.hpp"

namespace fs = std::filesystem;

namespace {

bool isTapActor(const engine::DisplayObject* o) {
    return dynamic_cast<const book::ClickableObjects*>(o) || dynamic_cast<const book::ClickableObjectsSimple*>(o) ||
           dynamic_cast<const book::ClickableObjectsNoTween*>(o);
}

// An actor, or an object the page itself listens on for touches (a touch
// target the page names, like a tummy to tickle).
bool answers(const engine::DisplayObject* o) {
    if (isTapActor(o) || dynamic_cast<const book::DragBehaviour*>(o)) return true;
    for (auto type : {engine::events::TouchBegin, engine::events::TouchEnd, engine::events::TouchTap,
                      engine::events::PointerDown, engine::events::PointerUp, engine::events::Click})
        if (o->hasListener(type)) return true;
    return false;
}

bool seen(const engine::DisplayObject& o) {
    for (const engine::DisplayObject* a = &o; a; a = a->parent())
        if (!a->visible() || a->alpha() <= 0) return false;
    return true;
}

void collectTapActors(engine::DisplayObject& o, std::vector<engine::DisplayObject*>& out) {
    if (isTapActor(&o)) out.push_back(&o);
    if (!o.isContainer()) return;
    for (auto& c : static_cast<engine::Container&>(o).children()) collectTapActors(*c, out);
}

// Where on the stage `actor` is drawn but a touch would not reach it, nor
// another actor in front of it: "name at x,y covered by what".
std::vector<std::string> coveredPlaces(play::Session& s, const engine::DisplayObject& page,
                                       engine::DisplayObject& actor) {
    std::vector<std::string> covered;
    const engine::Rect box = actor.bounds(&s.runtime().stage());
    constexpr int steps = 8;
    for (int i = 1; i < steps; ++i)
        for (int j = 1; j < steps; ++j) {
            const engine::Point p{box.x + box.width * i / steps, box.y + box.height * j / steps};
            if (p.x < 0 || p.y < 0 || p.x >= 1280 || p.y >= 800 || !actor.hitTestPoint(p, true)) continue;
            engine::DisplayObject* target = s.runtime().input().targetAt(p);
            const engine::DisplayObject* reached = target;
            while (reached && reached != &actor && reached != &page && !answers(reached)) reached = reached->parent();
            if (reached && reached != &page) continue;
            std::ostringstream line;
            line << actor.name() << " at " << p.x << "," << p.y << " covered by "
                 << (!target->name().empty()             ? target->name()
                     : !play::className(*target).empty() ? "an unnamed " + play::className(*target)
                                                         : std::string("an unnamed object"));
            covered.push_back(line.str());
        }
    return covered;
}

}  // namespace

// The page shown on a story clip.
engine::DisplayObject* shownPage(play::Session& s, int story) {
    char name[24];
    std::snprintf(name, sizeof name, "histoire%03dClip", story);
    auto* clip = dynamic_cast<engine::Container*>(static_cast<engine::Container*>(s.root())->childByName(name));
    if (!clip) return nullptr;
    engine::DisplayObject* shown = nullptr;
    for (auto& child : clip->children())
        if (child->visible() && dynamic_cast<engine::Clip*>(child.get())) shown = child.get();
    return shown;
}

TEST(ActorsAfterPuzzle, EveryTapActorSeenOnASolvedPageAnswers) {
    const fs::path source(LUMO_SOURCE_DIR);
    int pagesChecked = 0;
    for (int story : {1, 2, 3, 4, 5}) {
        const fs::path solutions = source / "tools/play/solutions" / ("story" + std::to_string(story));
        if (!fs::is_directory(solutions)) continue;
        for (int page = 1;; ++page) {
            SCOPED_TRACE("story " + std::to_string(story) + " page " + std::to_string(page));
            play::Session s(booktest::bookSetup(), nullptr);
            std::string reach = "until root label == mainMenu within 300 frames\n"
                                "tap on mainMenuClip/Histoire00" + std::to_string(story) + "_MainDebutChapitre\n";
            for (int n = 1; n < page; ++n) reach += "tap on nextBtn\nframes 2\n";
            auto reached = booktest::play(s, reach, "reach.scn");
            ASSERT_EQ(reached.outcome, play::RunResult::Outcome::Passed) << reached.message;
            auto* shown = shownPage(s, story);
            if (!shown) break;  // past the last page: back on the menu
            const fs::path solution = solutions / (play::className(*shown) + ".scn");
            if (!fs::is_regular_file(solution)) continue;
            auto solved = booktest::play(s, play::loadScenario(solution.string(), true));
            ASSERT_EQ(solved.outcome, play::RunResult::Outcome::Passed) << solved.message;
            // Long enough for every animation the completion starts to end.
            s.advanceMs(5000);
            shown = shownPage(s, story);
            ASSERT_NE(shown, nullptr);
            std::vector<engine::DisplayObject*> actors;
            collectTapActors(*shown, actors);
            for (auto* actor : actors)
                if (seen(*actor))
                    for (const auto& place : coveredPlaces(s, *shown, *actor)) ADD_FAILURE() << place;
            ++pagesChecked;
        }
    }
    EXPECT_GE(pagesChecked, 33);
}
