/*
 * Watches the draggable pieces and the sounds of a running scene, and reports as text the first
 * thing left wrong once no finger is down. A survey of the stage notes each piece's scale when it
 * is first seen. The two touch hooks bracket a touch begin: one notes the target and its
 * ancestors, the other adds whichever of them is now being dragged. The sound watcher reads the
 * play list by index and learns which files are held. The final check compares the stage with all
 * of this, so the hooks must run on either side of the touch, or a grown scale would be taken for
 * the resting one.
 */
#include "tools/play/SettledChecks.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/display/Stage.hpp"
#include "engine/runtime/Runtime.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/Session.hpp"

namespace play {

namespace {

// An absolute difference: against a resting scale of 1, 1.0005 passes and 1.002 fails.
constexpr double kScaleSlack = 0.001;
// Steps across a piece's box, in each direction, to find what takes the touches there.
constexpr int kProbes = 32;

// Visits a parent before its children. The child lists are iterated in place, so `f` must not add
// or remove objects.
template <class F>
void walk(engine::DisplayObject& o, F&& f) {
    f(o);
    if (o.isContainer())
        for (const auto& c : static_cast<engine::Container&>(o).children()) walk(*c, f);
}

std::string scaleText(double v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.3g", v);
    return buf;
}

// On the stage, seen and not moved out of view: a piece taken away (hidden,
// given, eaten) is neither.
bool shown(Session& s, const engine::DisplayObject& o) {
    if (!o.stage() || !o.visibleOnStage()) return false;
    auto& stage = s.backend().stage();
    return o.bounds(nullptr).intersects(
        engine::Rect::of(0, 0, double(stage.stageWidth()), double(stage.stageHeight())));
}

std::string boxText(const engine::Rect& box) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f,%.0f %.0fx%.0f", box.x, box.y, box.width, box.height);
    return buf;
}

}  // namespace

std::string pathOf(const engine::DisplayObject& o) {
    std::vector<std::string> segments;
    const engine::DisplayObject* top = &o;
    // Stops below the topmost object, leaving `top` as the layer that holds `o`. An apple in a
    // tray on the root scene gives "tray/apple", the root itself "root", and a box in another
    // layer named over "stage/over/box".
    for (const engine::DisplayObject* at = &o; at && at->parent(); at = at->parent()) {
        std::string cls = className(*at);
        segments.push_back(!at->name().empty() ? at->name() : !cls.empty() ? cls : "<shape>");
        top = at;
    }
    if (segments.empty()) return o.parent() ? "?" : "stage";
    // The root scene is where paths start; what lies above it is on the stage.
    auto* stage = top->parent();
    bool underRoot = stage && stage->numChildren() > 0 && stage->children().front().get() == top;
    if (underRoot) segments.pop_back();
    std::string out = underRoot ? (segments.empty() ? "root" : "") : "stage";
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

bool SettledChecks::isPiece(const engine::DisplayObject& o) const {
    if (isPiece_ && isPiece_(o)) return true;
    return !learnedPaths_.empty() && learnedNames_.count(o.name()) && learnedPaths_.count(pathOf(o));
}

bool SettledChecks::tracked(const engine::DisplayObject& o) const {
    return std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.object.lock().get() == &o; });
}

void SettledChecks::track(engine::DisplayObject& o, double scaleX, double scaleY) {
    pieces_.push_back({o.weak_from_this(), scaleX, scaleY});
}

void SettledChecks::survey(Session& s) {
    std::erase_if(pieces_, [](const Piece& p) { return p.object.expired(); });
    walk(s.backend().stage(), [&](engine::DisplayObject& o) {
        // A piece already tracked keeps its first scales, so a survey made while it is grown does
        // not overwrite them.
        if (isPiece(o) && !tracked(o)) track(o, o.scaleX(), o.scaleY());
    });
}

// The learned paths, names and held sounds stay. The sound index and the lists in `playsOf_` point
// into one session's play list, so they must be reset together.
void SettledChecks::newStart() {
    pieces_.clear();
    touched_.clear();
    soundsSeen_ = 0;
    playsOf_.clear();
}

void SettledChecks::beforeTouch(Session& s, engine::Point p) {
    survey(s);
    touched_.clear();
    for (auto* o = s.runtime().input().targetAt(p); o && o->parent(); o = o->parent())
        touched_.push_back({o->weak_from_this(), o->scaleX(), o->scaleY()});
}

void SettledChecks::afterTouch(Session& s) {
    auto& input = s.runtime().input();
    for (const auto& t : touched_) {
        auto o = t.object.lock();
        // Only what the touch really set dragging is learned. Its scale comes from the note made
        // before the touch: a piece resting at 1 and grown to 1.2 by the finger is tracked at 1.
        if (!o || !input.dragging(*o) || tracked(*o)) continue;
        learnedPaths_.insert(pathOf(*o));
        learnedNames_.insert(o->name());
        track(*o, t.scaleX, t.scaleY);
    }
    touched_.clear();
}

void SettledChecks::watchSounds(Session& s) {
    const auto& plays = s.backend().sound().plays();
    // The index lives on between calls, so each play is examined once, however often this runs.
    for (; soundsSeen_ < plays.size(); ++soundsSeen_) {
        const auto& q = plays[soundsSeen_];
        auto& earlier = playsOf_[q.path];
        if (q.loops < 0) heldSounds_.insert(q.path);
        // Started again in the very moment it ended: a loop kept going by hand.
        for (auto it = earlier.rbegin(); it != earlier.rend() && it - earlier.rbegin() < 3; ++it) {
            // A play that ran out at 1200 ms followed by a request for the same file at 1200 ms
            // marks it as held; a request at 1250 ms does not, nor does a play that was stopped.
            const auto& p = plays[*it];
            if (!p.stopped && p.endMs >= 0 && std::fabs(p.endMs - q.requestedMs) < 1e-6) heldSounds_.insert(q.path);
        }
        earlier.push_back(soundsSeen_);
    }
}

std::map<engine::DisplayObject*, int> SettledChecks::takersOn(Session& s, engine::DisplayObject& piece) {
    auto& stage = s.backend().stage();
    engine::Rect box = piece.bounds(nullptr);
    double left = std::max(box.x, 0.0), top = std::max(box.y, 0.0);
    double right = std::min(box.x + box.width, double(stage.stageWidth()));
    double bottom = std::min(box.y + box.height, double(stage.stageHeight()));
    std::map<engine::DisplayObject*, int> takers;
    if (box.empty || right <= left || bottom <= top) return takers;
    for (int i = 0; i <= kProbes; ++i)
        for (int j = 0; j <= kProbes; ++j) {
            // Both edges are included, giving 33 by 33 points over the part of the box on the
            // stage. A box from -50 to 100 is cut to 0 to 100 and probed every 3.125.
            engine::Point p{left + (right - left) * i / kProbes, top + (bottom - top) * j / kProbes};
            if (piece.hitTestPoint(p, true)) ++takers[s.runtime().input().targetAt(p)];
        }
    return takers;
}

std::vector<std::shared_ptr<engine::DisplayObject>> SettledChecks::piecesShown(Session& s) {
    survey(s);
    std::vector<std::shared_ptr<engine::DisplayObject>> out;
    for (const auto& p : pieces_)
        if (auto o = p.object.lock(); o && shown(s, *o) && o->touchEnabled()) out.push_back(o);
    return out;
}

std::string SettledChecks::check(Session& s) {
    auto& input = s.runtime().input();
    if (input.activeTouches() > 0) return "";
    survey(s);
    watchSounds(s);
    std::string found;
    walk(s.backend().stage(), [&](engine::DisplayObject& o) {
        // The walk cannot be cut short, so the test on `found` keeps the first report.
        if (found.empty() && input.dragging(o)) found = pathOf(o) + " still follows a finger, though none is down";
    });
    if (!found.empty()) return found;
    for (const auto& p : pieces_) {
        auto o = p.object.lock();
        if (!o || !shown(s, *o)) continue;
        if (std::fabs(o->scaleX() - p.scaleX) > kScaleSlack || std::fabs(o->scaleY() - p.scaleY) > kScaleSlack)
            return pathOf(*o) + " is still grown (scale " + scaleText(o->scaleX()) + ", " + scaleText(p.scaleX) +
                   " at rest), though no finger is down";
    }
    // A negative end time counts as still playing. Files not learned as held may play on.
    for (const auto& play : s.backend().sound().plays())
        if (play.endMs < 0 && !play.silent && heldSounds_.count(play.path))
            return "sound " + play.path + " still plays, though no finger is down";
    // Under the quit question nothing on the page is meant to be touched.
    auto& stage = s.backend().stage();
    if (!s.root() || stage.children().back().get() != s.root()) return "";
    auto shown = piecesShown(s);
    for (const auto& o : shown) {
        if (input.touchPointOn(*o)) continue;
        // Emptiness is tested before the piece's own hits are removed, because afterwards it means
        // something else: drawn on the stage, but blocked by no other object.
        auto takers = takersOn(s, *o);
        // Nothing of it drawn on the stage: out of view, as if taken.
        if (takers.empty()) continue;
        // Where it takes touches itself there is no room for a fingertip.
        std::erase_if(takers, [&](const auto& taker) { return isWithin(taker.first, *o); });
        // Other pieces over it can be taken away first.
        auto underPiece = [&](const auto& taker) {
            return std::any_of(shown.begin(), shown.end(), [&](const auto& p) { return isWithin(taker.first, *p); });
        };
        if (std::any_of(takers.begin(), takers.end(), underPiece)) continue;
        engine::Rect box = o->bounds(nullptr);
        // Stands when only the piece itself took the probes. Otherwise the taker with the most
        // points is named: 40 on a lid and 12 on a frame blames the lid.
        std::string blocker = "the edge of the screen";
        if (!takers.empty())
            blocker = pathOf(*std::max_element(takers.begin(), takers.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first) + " takes the touches";
        return pathOf(*o) + " has no room for a fingertip on it (its box " + boxText(box) + "): " + blocker;
    }
    return "";
}

}  // namespace play
