#include "tools/play/Monkey.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "engine/display/Stage.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/timeline/Clip.hpp"
#include "tools/play/Dice.hpp"
#include "tools/play/MonkeyHands.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/Session.hpp"
#include "tools/play/SolvedTour.hpp"
#include "tools/play/TraceWriter.hpp"

namespace play {

namespace {

// A tap that took the book from one screen to another, and how often in a
// row it has not done so since.
struct Way {
    engine::Point at;
    int misses = 0;
};

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& o)
        : o_(o), dice_(o.seed), checks_(findScene(sceneName())->isPiece), hands_(checks_, o.stallMs) {
        setup_.assets = o.assets;
        setup_.scene = sceneName();
    }

    MonkeyResult run() {
        try {
            for (result_.events = 0; result_.events < o_.events && result_.ok; ++result_.events) {
                if (!session_ || session_->exited()) restart();
                std::string screen = screenName(*session_);
                double t0 = session_->nowMs();
                event();
                hands_.checkIfSettled();
                auto& share = result_.shares[screen];
                ++share.events;
                if (!session_->exited()) share.bookMs += session_->nowMs() - t0;
                if (!hands_.failure().empty()) fail(hands_.failure() + " on " + screen);
            }
        } catch (const std::exception& e) {
            fail(std::string("exception: ") + e.what());
        }
        if (session_) result_.bookMs += session_->nowMs();
        result_.worstFrameMs = hands_.worstFrameMs();
        for (const auto& [screen, pages] : storyPages_)
            for (int p = 1; p <= pages; ++p) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "-p%02d-", p);
                std::string prefix = buf;
                bool shown = false;
                for (const auto& [name, share] : result_.shares) shown = shown || name.starts_with(screen + prefix);
                if (!shown) result_.shares[screen + prefix.substr(0, prefix.size() - 1)];
            }
        return result_;
    }

private:
    std::string sceneName() const { return o_.scene.empty() ? defaultSceneName() : o_.scene; }

    void restart() {
        if (session_) result_.bookMs += session_->nowMs();
        session_.reset();
        setup_.seed = o_.seed + std::uint64_t(result_.starts);
        session_ = std::make_unique<Session>(setup_, o_.trace);
        hands_.use(*session_);
        ++result_.starts;
    }

    void fail(const std::string& what) {
        if (!result_.ok) return;
        result_.ok = false;
        result_.message = what + " (event " + std::to_string(result_.events) + ", seed " + std::to_string(o_.seed) +
                          ", start " + std::to_string(result_.starts) + ")";
    }

    bool going() { return hands_.going(); }

    engine::Rect stageRect() {
        auto& stage = session_->backend().stage();
        return engine::Rect::of(0, 0, double(stage.stageWidth()), double(stage.stageHeight()));
    }

    // Centres of named clips a finger can touch: on the stage and taking a
    // touch there themselves (or through what they hold).
    void collect(engine::DisplayObject& o, std::vector<engine::Point>& out) {
        if (!o.visible()) return;
        if (!o.name().empty() && dynamic_cast<engine::Clip*>(&o)) {
            engine::Rect box = o.bounds(nullptr);
            engine::Point c{box.x + box.width / 2, box.y + box.height / 2};
            if (!box.empty && stageRect().contains(c) && isWithin(session_->runtime().input().targetAt(c), o))
                out.push_back(c);
        }
        if (o.isContainer())
            for (const auto& c : static_cast<engine::Container&>(o).children()) collect(*c, out);
    }

    // Half the time the centre of something named on the screen, else anywhere.
    engine::Point somewhere() {
        auto& stage = session_->backend().stage();
        if (dice_.between(0, 1)) {
            std::vector<engine::Point> targets;
            collect(stage, targets);
            if (!targets.empty()) return dice_.pick(targets);
        }
        return {dice_.uniform(0, stage.stageWidth()), dice_.uniform(0, stage.stageHeight())};
    }

    void event() {
        double r = dice_.uniform(0, 1);
        if (r < 0.25) {
            guidedTap();
        } else if (r < 0.50) {
            tap(somewhere(), dice_.between(0, 2));
        } else if (r < 0.62) {
            stroke(1);
        } else if (r < 0.68) {
            stroke(dice_.between(2, 5));
        } else if (r < 0.685) {
            session_->key(engine::KeyEvent::Key::Back);
        } else if (r < 0.70) {
            hands_.cancelAll(dice_.between(1, 30));
        } else if (r < 0.95) {
            hands_.frames(dice_.between(1, 45));
        } else {
            // A longer wait, for timers and sounds to run out.
            hands_.frames(dice_.between(45, 120));
        }
    }

    // One finger down and up where it went down; a tap that changes the
    // screen is remembered as a way from one screen to the other.
    void tap(engine::Point p, int holdFrames) {
        std::string from = screenName(*session_);
        hands_.down(1, p);
        hands_.frames(holdFrames);
        hands_.up(1, p);
        if (!going()) return;
        noteStory();
        std::string to = screenName(*session_);
        if (to == from) return;
        ways_[from][to] = Way{p, 0};
        ledSomewhere_.insert(spot(p));
    }

    void noteStory() {
        auto place = placeOf(*session_);
        if (place.pages > 0) storyPages_[place.screen] = place.pages;
    }

    // A tap on the first step of the known way to the screen that has had
    // the least play of those the monkey can reach from here.
    void guidedTap() {
        std::string here = screenName(*session_);
        std::map<std::string, std::string> firstStep{{here, ""}};
        std::deque<std::string> open{here};
        while (!open.empty()) {
            std::string at = open.front();
            open.pop_front();
            for (const auto& [to, way] : ways_[at])
                if (firstStep.emplace(to, at == here ? to : firstStep[at]).second) open.push_back(to);
        }
        std::string goal = here;
        long least = result_.shares[here].events;
        for (const auto& [screen, step] : firstStep)
            if (result_.shares[screen].events < least) {
                least = result_.shares[screen].events;
                goal = screen;
            }
        if (goal == here) {
            explore(here);
            return;
        }
        const std::string& next = firstStep[goal];
        Way& way = ways_[here][next];
        tap(way.at, 0);
        if (!going()) return;
        if (screenName(*session_) == next) {
            way.misses = 0;
        } else if (++way.misses >= 3) {
            ways_[here].erase(next);
        }
    }

    // A tap on something named here that has not been tapped from here yet,
    // to find the ways on from this screen; first where a tap led somewhere
    // on another screen (the page buttons stay where they are).
    void explore(const std::string& here) {
        std::vector<engine::Point> targets;
        collect(session_->backend().stage(), targets);
        std::stable_partition(targets.begin(), targets.end(), [&](engine::Point p) { return ledSomewhere_.count(spot(p)); });
        auto& tried = tried_[here];
        for (auto p : targets)
            if (tried.insert(spot(p)).second) {
                tap(p, 0);
                return;
            }
        // Everything was tried: try it all again, for it may do more now.
        tried.clear();
        tap(somewhere(), 0);
    }

    static std::pair<long, long> spot(engine::Point p) { return {std::lround(p.x), std::lround(p.y)}; }

    // Fingers that go down together, wander and lift together.
    void stroke(int fingers) {
        std::vector<engine::Point> from, to;
        for (int f = 0; f < fingers; ++f) {
            from.push_back(somewhere());
            to.push_back(somewhere());
            hands_.down(f + 1, from.back());
        }
        int steps = dice_.between(2, 20);
        for (int i = 1; i <= steps && going(); ++i) {
            double t = double(i) / steps;
            for (int f = 0; f < fingers; ++f)
                hands_.move(f + 1, {from[size_t(f)].x + (to[size_t(f)].x - from[size_t(f)].x) * t,
                                    from[size_t(f)].y + (to[size_t(f)].y - from[size_t(f)].y) * t});
            hands_.frame();
        }
        for (int f = 0; f < fingers; ++f) hands_.up(f + 1, to[size_t(f)]);
        if (going()) noteStory();
    }

    const MonkeyOptions& o_;
    Dice dice_;
    SettledChecks checks_;
    MonkeyHands hands_;
    SessionSetup setup_;
    std::unique_ptr<Session> session_;
    MonkeyResult result_;
    std::map<std::string, std::map<std::string, Way>> ways_;
    std::map<std::string, std::set<std::pair<long, long>>> tried_;  // by screen
    std::set<std::pair<long, long>> ledSomewhere_;  // where taps changed the screen
    std::map<std::string, int> storyPages_;  // story screens seen, with their pages
};

}  // namespace

MonkeyResult runMonkey(const MonkeyOptions& options) { return Monkey(options).run(); }

void printShares(const MonkeyResult& result, std::ostream& out) {
    char line[160];
    for (const auto& [screen, share] : result.shares) {
        std::snprintf(line, sizeof line, "  %-40s %8ld events %9.1f s\n", screen.c_str(), share.events,
                      share.bookMs / 1000);
        out << line;
    }
}

}  // namespace play
