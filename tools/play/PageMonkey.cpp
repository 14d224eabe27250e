/*
 * Plays random touches on one page of a story and then tests that the page can still be finished.
 * Each event is left to settle and is checked before the next, and the run ends at the first
 * failure or when the screen changes. Afterwards finish() looks for the log line that marks the
 * page as finished, trying in turn what play has already done, the page's walkthrough, and
 * dragging the remaining pieces to the walkthrough's drop points. Touches of the random play and
 * the last drags go through MonkeyHands, while the walkthrough is played on the session directly.
 */
#include "tools/play/PageMonkey.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

#include "backends/headless/HeadlessServices.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Runtime.hpp"
#include "tools/play/Dice.hpp"
#include "tools/play/MonkeyHands.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/Runner.hpp"
#include "tools/play/ScenarioParser.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/Session.hpp"
#include "tools/play/SolvedTour.hpp"

namespace play {

namespace {

constexpr int kMaxFingers = 5;

class PageMonkey {
public:
    explicit PageMonkey(const PageMonkeyOptions& o)
        : o_(o), dice_(o.seed), checks_(findScene(defaultSceneName())->isPiece), hands_(checks_, o.stallMs) {
        setup_.assets = o.assets;
        setup_.scene = defaultSceneName();
        setup_.language = o.language;
        setup_.seed = o.seed;
    }

    PageMonkeyResult run() {
        try {
            // Built inside the try, so an exception while the session starts is reported as a
            // failed run too.
            session_ = std::make_unique<Session>(setup_, o_.trace);
            hands_.use(*session_);
            page_ = showPage(*session_, o_.page);
            if (!page_) return failed("no story holds a page " + o_.page);
            screen_ = screenName(*session_);
            // Lines logged up to here, while the page was being reached, do not count as finishing
            // it.
            logShown_ = session_->backend().log().lines().size();
            for (result_.events = 0; result_.events < o_.events && result_.ok; ++result_.events) {
                event();
                if (!hands_.failure().empty()) return failed(hands_.failure());
                // Tested after each event, so the event number in the message is that of the event
                // that left the page.
                if (screenName(*session_) != screen_) return failed("the page was left for " + screenName(*session_));
            }
            // With no events asked for, this is what checks the untouched page; after an event
            // that has settled and been checked it does nothing.
            hands_.settleAndCheck();
            if (!hands_.failure().empty()) return failed(hands_.failure());
            finish();
        } catch (const std::exception& e) {
            return failed(std::string("exception: ") + e.what());
        }
        return result_;
    }

private:
    // Stores the failure in result_ as well as returning it, so finish() can call it and drop the
    // returned value.
    PageMonkeyResult failed(const std::string& what) {
        result_.ok = false;
        result_.message = what + " (page " + o_.page + ", language " + o_.language + ", event " +
                          std::to_string(result_.events) + ", seed " + std::to_string(o_.seed) + ")";
        return result_;
    }

    engine::Stage& stage() { return session_->backend().stage(); }

    // Goes by what a touch at the point would hit, so a spot on the page covered by something
    // outside it does not count.
    bool onPage(engine::Point p) { return isWithin(session_->runtime().input().targetAt(p), *page_); }

    // Where a finger goes down: on a piece, on something named on the page,
    // or anywhere on it; never on what turns the page.
    std::optional<engine::Point> onThePage() {
        // Kind 0 falls through to the named objects when no piece can be touched, and both fall
        // through to random points; kind 2 starts with random points.
        int kind = dice_.between(0, 2);
        if (kind == 0) {
            auto pieces = checks_.piecesShown(*session_);
            if (!pieces.empty())
                if (auto p = session_->runtime().input().touchPointOn(*dice_.pick(pieces)))
                    return p;
        }
        if (kind <= 1) {
            std::vector<engine::Point> named;
            collectNamed(*page_, named);
            // Shuffled so that taking the first point that passes onPage still gives a random
            // choice.
            std::shuffle(named.begin(), named.end(), dice_.engine);
            for (auto p : named)
                if (onPage(p)) return p;
        }
        for (int tries = 0; tries < 20; ++tries) {
            engine::Point p{dice_.uniform(0, stage().stageWidth()), dice_.uniform(0, stage().stageHeight())};
            if (onPage(p)) return p;
        }
        // No spot was found in 20 tries; callers then leave out the tap or that finger.
        return std::nullopt;
    }

    void collectNamed(engine::DisplayObject& o, std::vector<engine::Point>& out) {
        if (!o.visible()) return;
        engine::Rect box = o.bounds(nullptr);
        // The centre of the bounding box may lie off the stage or under something else, so callers
        // filter the points themselves.
        if (!o.name().empty() && !box.empty) out.push_back({box.x + box.width / 2, box.y + box.height / 2});
        if (o.isContainer())
            for (const auto& c : static_cast<engine::Container&>(o).children()) collectNamed(*c, out);
    }

    // Where a finger lifts: over anything named on the stage (the page
    // buttons, the text), anywhere, or at an edge.
    engine::Point anywhere() {
        double w = stage().stageWidth(), h = stage().stageHeight();
        switch (dice_.between(0, 3)) {
        case 0: {
            std::vector<engine::Point> named;
            collectNamed(stage(), named);
            // Named objects can sit outside the stage, where no finger could lift. If none is
            // left, a random point is used instead.
            std::erase_if(named, [&](engine::Point p) { return p.x < 0 || p.y < 0 || p.x > w || p.y > h; });
            if (!named.empty()) return dice_.pick(named);
            break;
        }
        case 1:
            // At an edge of the screen, as far as a finger sliding off it goes.
            switch (dice_.between(0, 3)) {
            case 0: return {0, dice_.uniform(0, h)};
            case 1: return {w, dice_.uniform(0, h)};
            case 2: return {dice_.uniform(0, w), 0};
            default: return {dice_.uniform(0, w), h};
            }
        default: break;
        }
        return {dice_.uniform(0, w), dice_.uniform(0, h)};
    }

    void event() {
        double r = dice_.uniform(0, 1);
        // One draw picks the event: 25% a tap, 25% a stroke of one finger, 35% a stroke of two to
        // five fingers, 15% a wait.
        if (r < 0.25) {
            if (auto p = onThePage()) {
                hands_.down(1, *p);
                hands_.frames(dice_.between(0, 3));
                hands_.up(1, *p);
            }
        } else if (r < 0.85) {
            fingers(r < 0.5 ? 1 : dice_.between(2, kMaxFingers));
        } else {
            hands_.frames(dice_.between(1, 60));
        }
        // Settling here ties a broken invariant to the event that caused it.
        hands_.settleAndCheck();
    }

    // Fingers that go down one after the other on the page, wander, and lift
    // one by one wherever they are, or are all cancelled at once.
    void fingers(int count) {
        struct Finger {
            int id;
            engine::Point at, to;
        };
        std::vector<Finger> down;
        for (int f = 0; f < count && hands_.going(); ++f) {
            auto p = onThePage();
            // A finger without a spot is left out and its id stays unused, so the ids down may be
            // 1 and 3.
            if (!p) continue;
            down.push_back({f + 1, *p, anywhere()});
            hands_.down(f + 1, *p);
            hands_.frames(dice_.between(0, 2));
        }
        int steps = dice_.between(2, 30);
        for (int i = 1; i <= steps && hands_.going() && !down.empty(); ++i) {
            for (auto& f : down) {
                // Covers an equal share of what is left, so the start need not be kept. From 0 to
                // 100 in 4 steps: 0 + 100/4 = 25, 25 + 75/3 = 50, 50 + 50/2 = 75, 75 + 25/1 = 100.
                engine::Point next{f.at.x + (f.to.x - f.at.x) / (steps - i + 1), f.at.y + (f.to.y - f.at.y) / (steps - i + 1)};
                f.at = next;
                hands_.move(f.id, f.at);
            }
            hands_.frame();
            // Now and then a finger lifts early, where it is.
            if (down.size() > 1 && dice_.between(0, 9) == 0) {
                size_t k = size_t(dice_.between(0, int(down.size()) - 1));
                hands_.up(down[k].id, down[k].at);
                down.erase(down.begin() + long(k));
            }
        }
        // One stroke in ten ends by losing focus, which cancels the fingers, so none of them is
        // lifted afterwards.
        if (dice_.between(0, 9) == 0) {
            hands_.cancelAll(dice_.between(1, 10));
            return;
        }
        // Fingers lift in random order, not the order they went down, with up to two frames
        // between lifts while the others still hold.
        std::shuffle(down.begin(), down.end(), dice_.engine);
        for (const auto& f : down) {
            hands_.up(f.id, f.at);
            hands_.frames(dice_.between(0, 2));
        }
    }

    bool finished() const {
        const auto& lines = session_->backend().log().lines();
        // Starts at the line count taken when play began, which holds only as long as the log does
        // not shrink.
        return std::any_of(lines.begin() + long(logShown_), lines.end(),
                           [](const std::string& l) { return l.find("fleche blanche") != std::string::npos; });
    }

    void wait(double ms) {
        // The going() test is needed to end the loop: after a failure or an exit frame() does
        // nothing, so the clock would stand still.
        double until = session_->nowMs() + ms;
        while (hands_.going() && session_->nowMs() < until) hands_.frame();
    }

    // Whether a walkthrough step's object is still there to be touched.
    bool usable(const Place& place) {
        if (!place.onObject) return true;
        auto found = findObject(stage(), session_->root(), place.path);
        if (!found.object || !found.object->visibleOnStage()) return false;
        // Being visible is not enough: an object with no point where a touch reaches it counts as
        // gone.
        return session_->runtime().input().touchPointOn(*found.object).has_value();
    }

    engine::Point where(const Place& place) {
        if (!place.onObject) return place.point;
        auto found = findObject(stage(), session_->root(), place.path);
        engine::Rect box = found.object ? found.object->bounds(nullptr) : engine::Rect{};
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    void finish() {
        // Gives the page time to log its finish after the last event.
        wait(2000);
        if (finished()) {
            result_.finished = "by play";
            return;
        }
        auto solution = solutionFor(o_.page);
        if (solution.empty()) {
            // An unfinished page without a walkthrough counts as a failure, since there is nothing
            // to finish it with.
            failed("the page is not finished and has no walkthrough");
            return;
        }
        auto steps = loadScenario(solution.string(), true);
        // Drop points are read before anything moves.
        std::vector<engine::Point> drops;
        for (const auto& s : steps)
            for (const auto& st : s.strokes) drops.push_back(where(st.to));
        // The steps that can still be played after the random events. Usability is judged now,
        // before any step runs, so a tap on something that an earlier step would first bring up is
        // left out.
        std::vector<Step> left;
        for (auto s : steps) {
            // Expectations may not hold on a page that random play has already changed.
            if (s.kind == Step::Kind::Expect) continue;
            if ((s.kind == Step::Kind::Tap || (s.kind == Step::Kind::Touch && s.text == "begin")) && !usable(s.place))
                continue;
            // Strokes are dropped one by one, so a drag of three pieces with one already gone
            // still moves the other two; a drag with none left is skipped.
            std::erase_if(s.strokes, [&](const Stroke& st) { return !usable(st.from); });
            if (s.kind == Step::Kind::Drag && s.strokes.empty()) continue;
            left.push_back(s);
        }
        RunOptions options;
        std::ostringstream sink;
        playOn(*session_, left, options, sink);
        wait(3000);
        if (finished()) {
            result_.finished = "by its walkthrough";
            return;
        }
        // Last resort: each remaining piece is tried on each drop point, up to three times over,
        // because one piece may only fit after another. Two pieces and three drops make at most 18
        // drags. The list is taken anew on each pass.
        for (int pass = 0; pass < 3 && !finished() && hands_.going(); ++pass)
            for (const auto& piece : piecesLeft(steps))
                for (auto drop : drops) {
                    // Asked again before each drag, because the last one may have moved the piece.
                    // Once it can no longer be touched, the next piece gets its turn.
                    auto from = session_->runtime().input().touchPointOn(*piece);
                    if (!from || finished()) break;
                    drag(*from, drop);
                }
        wait(3000);
        if (finished()) result_.finished = "by its pieces";
        else failed("the page can no longer be finished");
    }

    // The pieces on the page, and what the walkthrough drags, still there.
    std::vector<std::shared_ptr<engine::DisplayObject>> piecesLeft(const std::vector<Step>& steps) {
        auto pieces = checks_.piecesShown(*session_);
        for (const auto& s : steps)
            for (const auto& st : s.strokes) {
                if (!st.from.onObject || !usable(st.from)) continue;
                // usable() has just found this path, so the lookup gives an object. The shared
                // pointer keeps it alive through the drags even if the page removes it.
                auto o = findObject(stage(), session_->root(), st.from.path).object->shared_from_this();
                // Something the walkthrough drags may already be among the pieces; it is added
                // just once.
                if (std::find(pieces.begin(), pieces.end(), o) == pieces.end()) pieces.push_back(o);
            }
        return pieces;
    }

    void drag(engine::Point from, engine::Point to) {
        constexpr int steps = 10;
        hands_.down(1, from);
        for (int i = 1; i <= steps; ++i) {
            // Ten equal steps, one per frame: from 0 to 50 the finger moves 5 at a time and
            // reaches the target before it lifts.
            hands_.move(1, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            hands_.frame();
        }
        hands_.up(1, to);
        hands_.frames(3);
    }

    // Held by reference, so the options must outlive the monkey; runPageMonkey uses it up within
    // one expression.
    const PageMonkeyOptions& o_;
    Dice dice_;
    // Must be declared before hands_, which is constructed with a reference to it.
    SettledChecks checks_;
    MonkeyHands hands_;
    SessionSetup setup_;
    std::unique_ptr<Session> session_;
    engine::Clip* page_ = nullptr;
    std::string screen_;
    size_t logShown_ = 0;
    PageMonkeyResult result_;
};

}  // namespace

PageMonkeyResult runPageMonkey(const PageMonkeyOptions& options) { return PageMonkey(options).run(); }

std::vector<std::string> bookLanguages() { return {"fr", "en", "de", "es", "it", "ja", "ko", "zh-CN"}; }

}  // namespace play
