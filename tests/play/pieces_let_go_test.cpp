// Every piece a page's walkthrough drags is let go wherever the finger lifts:
// over the page's text in each language, over Home, Previous and Next, at
// each edge of the screen, below it, or when the system takes the touch
// away. It no longer follows a finger, it is back at its size, and the page
// can still be finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "book/behaviours/DragAndDrop.hpp"
#include "book/behaviours/DragAndDropClef.hpp"
#include "book/behaviours/DragBehaviour.hpp"
#include "book/services/Languages.hpp"
#include "engine/timeline/Clip.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/Runner.hpp"
#include "tools/play/ScenarioParser.hpp"
#include "tools/play/Session.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kSource(LUMO_SOURCE_DIR);

// Where the finger goes before it lifts, in stage coordinates. The point may lie outside the 1280
// by 800 stage. With `cancel` set, the touch ends through touchCancel instead of touchEnd.
struct Spot {
    std::string name;
    engine::Point at;
    bool cancel = false;
};

// Where a walkthrough's drag goes down: `from <path>` or `from X,Y`.
struct Grab {
    // Empty when the walkthrough wrote a point; `at` then holds the place to press. Otherwise the
    // press point is worked out from the object when the page is shown.
    std::string path;
    engine::Point at;
};

// Collects the first stroke of each drag line, in file order. A line such as "drag 1 from 300,300
// to 500,340 frames 6" gives an empty path and the point 300,300. Paths count only if they begin
// with "histoire" and points only if written in whole digits; other lines are passed over without
// complaint. A file that cannot be opened gives an empty list.
std::vector<Grab> grabsOf(const fs::path& solution) {
    std::ifstream in(solution);
    std::vector<Grab> grabs;
    const std::regex onPath(R"(^drag \d+ from (?:on )?(histoire\S+) to)");
    const std::regex atPoint(R"(^drag \d+ from (?:at )?(\d+),(\d+) to)");
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, onPath)) grabs.push_back({m[1], {}});
        else if (std::regex_search(line, m, atPoint)) grabs.push_back({"", {std::stod(m[1]), std::stod(m[2])}});
    }
    return grabs;
}

// One running book in one language, kept for all the pages of that language. The constructor fills
// the set-up before it builds the session from it, then plays on to the main menu, from where
// show() can reach a story.
class Book {
public:
    explicit Book(const std::string& language) {
        setup_.assets = kSource / "assets";
        setup_.scene = "book";
        setup_.language = language;
        session_ = std::make_unique<play::Session>(setup_, nullptr);
        options_.outDir = fs::temp_directory_path();
        play("until root label == mainMenu within 300 frames\n");
    }

    play::Session& session() { return *session_; }

    // Plays steps on the session already running, so they carry no `start` line. The result
    // converts to bool for show(), and inside EXPECT_TRUE it brings the runner's message with it.
    testing::AssertionResult play(const std::string& steps) {
        std::ostringstream sink;
        auto r = play::playOn(*session_, play::parseScenario(steps, "steps.scn", true), options_, sink);
        if (r.outcome == play::RunResult::Outcome::Passed) return testing::AssertionSuccess();
        return testing::AssertionFailure() << r.message;
    }

    // The page afresh, as a child comes to it from the menu.
    engine::DisplayObject* show(int story, int page) {
        // Going Home first makes the same steps work from any page. For story 2, page 3, they tap
        // Home, the story's button, then Next twice, with two frames after each tap for the screen
        // to change. The fixed "00" fits one-digit story numbers.
        std::string steps = "tap on homeBtn\nframes 2\ntap on mainMenuClip/Histoire00" + std::to_string(story) +
                            "_MainDebutChapitre\nframes 2\n";
        for (int n = 1; n < page; ++n) steps += "tap on nextBtn\nframes 2\n";
        if (!play(steps)) return nullptr;
        char name[24];
        std::snprintf(name, sizeof name, "histoire%03dClip", story);
        // Gives null when the root has no such child or it is not a container; story 2 looks for
        // "histoire002Clip".
        auto* clip = dynamic_cast<engine::Container*>(static_cast<engine::Container*>(session_->root())->childByName(name));
        if (!clip) return nullptr;
        engine::DisplayObject* shown = nullptr;
        // There is no break, so if several clips are visible the last child in the list is taken.
        // With none visible the result stays null, which the callers assert against.
        for (auto& child : clip->children())
            if (child->visible() && dynamic_cast<engine::Clip*>(child.get())) shown = child.get();
        return shown;
    }

    engine::DisplayObject* find(const std::string& path) {
        return play::findObject(session_->backend().stage(), session_->root(), path).object;
    }

    // Asks the input code for a point where a touch really lands on the object, so a piece covered
    // by something else is not pressed blindly. Empty when there is no such point.
    std::optional<engine::Point> reach(engine::DisplayObject& object) {
        return session_->runtime().input().touchPointOn(object);
    }

    size_t logLines() { return session_->backend().log().lines().size(); }
    // `line` is a count taken earlier with logLines(), so it is the index of the first line
    // written since. Completions of pages played before that are left out. It must not exceed the
    // present number of lines.
    bool completedSince(size_t line) {
        const auto& lines = session_->backend().log().lines();
        return std::any_of(lines.begin() + long(line), lines.end(),
                           [](const std::string& l) { return l.find("fleche blanche") != std::string::npos; });
    }

private:
    play::SessionSetup setup_;
    play::RunOptions options_;
    std::unique_ptr<play::Session> session_;
};

// A point where the shown text layer is drawn, nearest the middle of its box.
std::optional<engine::Point> onText(engine::DisplayObject& layer) {
    // Tries a grid of 41 by 41 points, both edges of the box included: a box 400 wide is sampled
    // every 10 units. The middle itself may fall between letters, hence the search. An empty box,
    // or no grid point on drawn text, gives nullopt.
    const engine::Rect box = layer.bounds(nullptr);
    if (box.empty) return std::nullopt;
    const engine::Point middle{box.x + box.width / 2, box.y + box.height / 2};
    std::optional<engine::Point> best;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j) {
            const engine::Point p{box.x + box.width * i / 40, box.y + box.height * j / 40};
            // Points off the stage are skipped, as a finger could not lift there; the right and
            // bottom limits are exclusive.
            if (p.x < 0 || p.y < 0 || p.x >= 1280 || p.y >= 800 || !layer.hitTestPoint(p, true)) continue;
            if (!best || std::hypot(p.x - middle.x, p.y - middle.y) < std::hypot(best->x - middle.x, best->y - middle.y))
                best = p;
        }
    return best;
}

// What the touch at `p` picked up: the object under it, or its nearest
// ancestor, that now follows the finger.
engine::DisplayObject* pickedUp(play::Session& s, engine::Point p) {
    // Call it after touchBegin, since dragging() holds only once the press has been handled. The
    // object hit may be a picture inside the piece, which is why the parents are tried too.
    for (auto* o = s.runtime().input().targetAt(p); o; o = o->parent())
        if (s.runtime().input().dragging(*o)) return o;
    return nullptr;
}

// False as soon as the object or any ancestor is hidden, or when its box misses the stage.
// letGoEverywhere reads that as the piece having been used up by the page.
bool onTheScreen(const engine::DisplayObject& o) {
    for (const auto* a = &o; a; a = a->parent())
        if (!a->visible()) return false;
    return o.bounds(nullptr).intersects(engine::Rect::of(0, 0, 1280, 800));
}

// For each language, page and grab, it shows the page afresh, drags the piece to a spot, lifts,
// checks the piece, then plays the walkthrough on what is left. A failed ASSERT returns from here
// and so ends the whole story, remaining languages included; a failed EXPECT lets the other spots
// go on.
void letGoEverywhere(int story) {
    const fs::path solutions = kSource / "tools/play/solutions" / ("story" + std::to_string(story));
    for (const char* code : {"de", "fr", "en", "es", "it", "ja", "ko", "zh-CN"}) {
        // The stacking differs with the language only over the text.
        const bool everySpot = std::string(code) == "de";
        Book book(code);
        // Indexed by story number; the leading 0 fills the place of a story 0. Story 1 has 8
        // pages, story 4 has 7.
        constexpr int pagesOf[] = {0, 8, 6, 6, 7, 6};
        for (int page = 1; page <= pagesOf[story]; ++page) {
            auto* shown = book.show(story, page);
            ASSERT_NE(shown, nullptr);
            // The page's class name is also the name of its walkthrough file, so this first
            // showing serves to find the file.
            const std::string pageClass = play::className(*shown);
            const fs::path solution = solutions / (pageClass + ".scn");
            ASSERT_TRUE(fs::is_regular_file(solution)) << pageClass << " has no walkthrough";
            std::ifstream in(solution);
            const std::string walkthrough((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string layer(book::Languages::layerNames[size_t(book::Languages::layerIndex(code))]);
            for (const Grab& grab : grabsOf(solution)) {
                // Each grab is let go over ten spots in German and over the text alone in the
                // other seven languages, 17 times in all.
                std::vector<std::string> spotNames = {"text"};
                if (everySpot)
                    for (const char* n : {"homeBtn", "prevBtn", "nextBtn", "top", "bottom", "left", "right",
                                          "below the screen", "cancel"})
                        spotNames.emplace_back(n);
                for (const auto& spotName : spotNames) {
                    const std::string what = pageClass + " " + (grab.path.empty() ? "piece" : grab.path) +
                                             " let go at " + spotName + " in " + code;
                    SCOPED_TRACE(what);
                    // The previous spot may have moved the piece or finished the page, so each one
                    // starts from a new showing. `shown` must be refreshed too, as the text layer
                    // is looked up in it below.
                    shown = book.show(story, page);
                    ASSERT_NE(shown, nullptr);
                    auto& s = book.session();
                    engine::Point from = grab.at;
                    if (!grab.path.empty()) {
                        auto* piece = book.find(grab.path);
                        ASSERT_NE(piece, nullptr);
                        auto reached = book.reach(*piece);
                        ASSERT_TRUE(reached) << "no touch reaches it";
                        from = *reached;
                    }
                    // The edge spots keep the other coordinate of the press, so the drag runs
                    // straight: 799 and 1279 are the last row and column of the stage, and 860
                    // lies below it. The cancelled touch just moves 40 units each way.
                    Spot spot{spotName, {}};
                    if (spotName == "text") {
                        auto* text = dynamic_cast<engine::Container*>(shown)->childByName(layer);
                        ASSERT_NE(text, nullptr);
                        auto at = onText(*text);
                        ASSERT_TRUE(at) << "no text drawn";
                        spot.at = *at;
                    } else if (spotName.ends_with("Btn")) {
                        auto at = book.reach(*book.find(spotName));
                        ASSERT_TRUE(at);
                        spot.at = *at;
                    } else if (spotName == "top") spot.at = {from.x, 0};
                    else if (spotName == "bottom") spot.at = {from.x, 799};
                    else if (spotName == "left") spot.at = {0, from.y};
                    else if (spotName == "right") spot.at = {1279, from.y};
                    else if (spotName == "below the screen") spot.at = {from.x, 860};
                    else spot = {spotName, {from.x + 40, from.y + 40}, true};
                    // Taken before the press, so a page completed during the drag itself is
                    // noticed as well.
                    const size_t logAtStart = book.logLines();
                    s.touchBegin(1, from);
                    auto* piece = pickedUp(s, from);
                    ASSERT_NE(piece, nullptr) << "nothing follows the finger";
                    constexpr int steps = 12;
                    for (int i = 1; i <= steps; ++i) {
                        // Twelve equal moves with a frame after each, so the page sees the piece
                        // travel: from x 100 to x 700 it advances 50 a frame.
                        s.touchMove(1, {from.x + (spot.at.x - from.x) * i / steps,
                                        from.y + (spot.at.y - from.y) * i / steps});
                        s.stepFrame();
                    }
                    // Counted just before the lift, so that a sound from the press or the drag
                    // cannot pass for the drop sound.
                    const size_t playsBefore = s.backend().sound().plays().size();
                    if (spot.cancel) s.touchCancel(1, spot.at);
                    else s.touchEnd(1, spot.at);
                    // Ten frames give the page time to react to the lift before the piece is
                    // examined.
                    for (int i = 0; i < 10; ++i) s.stepFrame();
                    // A piece that met its target on the way was used as its
                    // page means: it is not let go, and the walkthrough would
                    // use it once more.
                    const bool used = !onTheScreen(*piece);
                    EXPECT_FALSE(s.runtime().input().dragging(*piece)) << piece->name() << " still follows";
                    // The size is checked only on pieces of this type; a page may also move plain
                    // objects itself, and those are held to the other checks.
                    if (dynamic_cast<book::DragBehaviour*>(piece) && !used) {
                        EXPECT_NEAR(piece->scaleX(), 1, 0.001) << piece->name() << " is still grown";
                    }
                    if ((dynamic_cast<book::DragAndDrop*>(piece) || dynamic_cast<book::DragAndDropClef*>(piece)) &&
                        !used) {
                        const auto& plays = s.backend().sound().plays();
                        EXPECT_TRUE(std::any_of(plays.begin() + long(playsBefore), plays.end(),
                                                [](const auto& play) { return play.path == "soundAS/persoDrop.mp3"; }))
                            << piece->name() << " dropped without a sound";
                    }
                    // The walkthrough runs on the page as the lift left it, not on a new showing,
                    // so a piece left stuck or out of reach makes it fail. It is skipped when the
                    // page was completed since the press.
                    if (!used && !book.completedSince(logAtStart)) {
                        EXPECT_TRUE(book.play(walkthrough)) << "the page can no longer be finished";
                    }
                }
            }
        }
    }
}

}  // namespace

// The parameter is the story number, used both as an index into pagesOf and in the name of the
// "storyN" solutions folder.
class PiecesLetGo : public testing::TestWithParam<int> {};

TEST_P(PiecesLetGo, WhereverTheFingerLiftsAndThePageCanStillBeFinished) { letGoEverywhere(GetParam()); }

// A new story needs its number here, an entry in pagesOf and a folder of walkthroughs. GoogleTest
// numbers the instances from 0, so story 1 appears as "/0".
INSTANTIATE_TEST_SUITE_P(Story, PiecesLetGo, testing::Values(1, 2, 3, 4, 5));
