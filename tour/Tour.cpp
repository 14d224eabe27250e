#include "tour/Tour.hpp"

#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "engine/timeline/Clip.hpp"
#include "engine/timeline/SymbolContext.hpp"
#include "engine/timeline/SymbolDef.hpp"
#include "tour/HeadlessBook.hpp"

namespace tour {

namespace {

constexpr int kSettleFrames = 12;

class Tourist {
public:
    Tourist(Subject& s, std::filesystem::path dir, const Extras& extras) : s_(s), dir_(std::move(dir)), extras_(extras) {
        std::filesystem::create_directories(dir_);
    }

    void settle(int frames = kSettleFrames) {
        for (int i = 0; i < frames && !s_.exited(); ++i) s_.stepFrame();
    }

    void shot(const std::string& name) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d-", ++count_);
        if (s_.backend().screenshot(dir_ / (prefix + name + ".png"), extras_.pictureWidth, extras_.pictureHeight))
            ++written_;
        if (extras_.pictured) extras_.pictured(name);
    }

    int written() const { return written_; }

private:
    Subject& s_;
    std::filesystem::path dir_;
    const Extras& extras_;
    int count_ = 0;
    int written_ = 0;
};

std::string frameName(const engine::Clip& root, int frame) {
    std::string label = root.symbol() ? root.symbol()->labelAt(frame) : "";
    if (!label.empty()) return label;
    // An unlabelled screen is named after the screen clip that begins there
    // ("logoClip", a symbol of class "bonusClip"), without its "Clip".
    if (root.symbol() && root.context())
        for (const auto& layer : root.symbol()->layers)
            for (const auto& span : layer.spans) {
                if (span.first != frame || span.keys.empty()) continue;
                std::string n = span.keys.front().name;
                if (n.empty())
                    if (auto* def = root.context()->library().find(span.keys.front().symbol)) n = def->className;
                if (n.size() > 4 && n.ends_with("Clip")) return n.substr(0, n.size() - 4);
            }
    char buf[32];
    std::snprintf(buf, sizeof buf, "frame%03d", frame);
    return buf;
}

// The first frame of every screen: labelled frames and frames where a layer
// begins to show something new.
std::set<int> screenFrames(const engine::Clip& root) {
    std::set<int> frames{1};
    if (!root.symbol()) return frames;
    for (const auto& [label, frame] : root.symbol()->labels) frames.insert(frame);
    for (const auto& layer : root.symbol()->layers)
        for (const auto& span : layer.spans) frames.insert(span.first);
    return frames;
}

void tapCentre(Subject& s, engine::DisplayObject& o) {
    engine::Rect box = o.bounds(nullptr);
    if (box.empty) return;
    engine::Point c{box.x + box.width / 2, box.y + box.height / 2};
    s.touchBegin(1, c);
    s.touchEnd(1, c);
}

// Reaches a screen from the main menu, the way the child does when a button
// of the root bears the screen's label (the options button and the "option"
// screen), else by showing its frame.
void reach(Subject& s, engine::Clip& root, int frame, const std::string& name) {
    if (root.frameOfLabel("mainMenu") && name != "mainMenu") {
        s.timed([&] {
            root.gotoAndStop("mainMenu");
            s.backend().runtime().drainCues();
        });
        for (int i = 0; i < 2; ++i) s.stepFrame();
        auto* button = root.childByName(name);
        engine::Rect box = button ? button->bounds(nullptr) : engine::Rect{};
        if (button && button->visibleOnStage() && !box.empty) {
            tapCentre(s, *button);
            if (root.currentFrame() == frame) return;
        }
    }
    s.timed([&] {
        root.gotoAndStop(frame);
        s.backend().runtime().drainCues();
    });
}

// Buttons "go01", "go02", ... on a screen pick its boards (the colouring
// drawings), each one a picture of its own.
void collectBoardButtons(engine::DisplayObject& o, std::map<std::string, engine::DisplayObject*>& out) {
    const std::string& n = o.name();
    if (n.size() == 4 && n.starts_with("go") && std::isdigit(static_cast<unsigned char>(n[2])) &&
        std::isdigit(static_cast<unsigned char>(n[3])) && o.visibleOnStage())
        out.emplace(n, &o);
    if (o.isContainer())
        for (const auto& c : static_cast<engine::Container&>(o).children()) collectBoardButtons(*c, out);
}

std::string pageName(engine::Clip& story) {
    for (const auto& child : story.children())
        if (auto* page = dynamic_cast<engine::Clip*>(child.get())) {
            std::string cls = child->name().empty() ? page->className() : child->name();
            if (!cls.empty()) return cls;
        }
    return "page";
}

// The story clip of a screen, whose frames are pages it stops on, or nullptr.
engine::Clip* storyOf(engine::Clip& root, const std::string& screen) {
    auto* story = dynamic_cast<engine::Clip*>(root.childByName(screen + "Clip"));
    return story && story->totalFrames() >= 2 ? story : nullptr;
}

// The page a story clip stands on; none while it plays (the logo).
engine::Clip* pageStoryOf(engine::Clip& root, const std::string& screen) {
    auto* story = storyOf(root, screen);
    return story && !story->isPlaying() ? story : nullptr;
}

std::string pageShotName(const std::string& screen, int page, engine::Clip& story) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "-p%02d-", page);
    return screen + buf + pageName(story);
}

// The first object shown on the stage under an instance name.
engine::DisplayObject* findNamed(engine::DisplayObject& o, const std::string& name) {
    if (o.name() == name && o.visibleOnStage()) return &o;
    if (o.isContainer())
        for (const auto& c : static_cast<engine::Container&>(o).children())
            if (auto* found = findNamed(*c, name)) return found;
    return nullptr;
}

// The first object shown on the stage of a class.
engine::DisplayObject* findClass(engine::DisplayObject& o, const std::string& cls) {
    if (auto* clip = dynamic_cast<engine::Clip*>(&o); clip && o.visibleOnStage() && clip->className() == cls) return &o;
    if (o.isContainer())
        for (const auto& c : static_cast<engine::Container&>(o).children())
            if (auto* found = findClass(*c, cls)) return found;
    return nullptr;
}

// A screen's door for grown-ups ("parentsDoor") opens behind a sum: the sum
// is pictured, answered right (its field rnd1 names the button), the place
// behind it pictured, and closed again.
void throughTheDoor(Subject& s, Tourist& t, const std::string& screen) {
    auto& stage = s.backend().stage();
    auto* door = findNamed(stage, "parentsDoor");
    if (!door) return;
    tapCentre(s, *door);
    t.settle(25);
    t.shot(screen + "-gate");
    auto* gate = findClass(stage, "parentsGate");
    auto right = gate ? gate->fields().get("rnd1") : std::nullopt;
    if (!right || !std::holds_alternative<int>(*right)) return;
    if (auto* answer = findNamed(*gate, "opt" + std::to_string(std::get<int>(*right)))) tapCentre(s, *answer);
    t.settle();
    t.shot(screen + "-parents");
    if (auto* close = findNamed(stage, "closeBtn")) tapCentre(s, *close);
    t.settle();
}

// Back on a page raises the quit question over it; "no" puts it away again.
void quitOverPage(Subject& s, Tourist& t, const std::string& shotName) {
    s.key(engine::KeyEvent::Key::Back);
    t.settle(30);
    if (s.exited()) return;
    t.shot(shotName + "-quit");
    auto* no = findNamed(s.backend().stage(), "ACTnon");
    if (no) tapCentre(s, *no);
    t.settle();
}

}  // namespace

ScreenPlace placeOf(Subject& s) {
    ScreenPlace place;
    auto* root = dynamic_cast<engine::Clip*>(s.root());
    if (!root) {
        place.screen = place.name = "stage";
        return place;
    }
    auto frames = screenFrames(*root);
    auto after = frames.upper_bound(root->currentFrame());
    int first = after == frames.begin() ? 1 : *std::prev(after);
    place.screen = place.name = frameName(*root, first);
    if (auto* story = pageStoryOf(*root, place.screen)) {
        place.page = story->currentFrame();
        place.pages = story->totalFrames();
        place.name = pageShotName(place.screen, place.page, *story);
    }
    return place;
}

std::string screenName(Subject& s) { return placeOf(s).name; }

engine::Clip* showPage(Subject& s, const std::string& pageClass) {
    auto* root = dynamic_cast<engine::Clip*>(s.root());
    if (!root) return nullptr;
    for (int i = 0; i < 900 && root->currentFrame() == 1 && !s.exited(); ++i) s.stepFrame();
    for (int frame : screenFrames(*root)) {
        if (frame == 1 || s.exited()) continue;
        std::string name = frameName(*root, frame);
        reach(s, *root, frame, name);
        auto* story = storyOf(*root, name);
        if (!story) continue;
        for (int page = 1; page <= story->totalFrames(); ++page) {
            story->gotoAndStop(page);
            s.backend().runtime().drainCues();
            if (pageName(*story) != pageClass) continue;
            for (int i = 0; i < kSettleFrames && !s.exited(); ++i) s.stepFrame();
            for (const auto& child : story->children())
                if (auto* clip = dynamic_cast<engine::Clip*>(child.get())) return clip;
        }
    }
    return nullptr;
}

int tourStarted(Subject& s, const std::filesystem::path& outDir, const Extras& extras) {
    Tourist t(s, outDir, extras);
    auto* root = dynamic_cast<engine::Clip*>(s.root());
    t.settle();
    if (!root) {
        t.shot("stage");
        return t.written();
    }
    t.shot(frameName(*root, 1));
    // Let the start-up run its course (the logo) before jumping about.
    for (int i = 0; i < 900 && root->currentFrame() == 1 && !s.exited(); ++i) s.stepFrame();
    bool quitPictured = false;
    for (int frame : screenFrames(*root)) {
        if (frame == 1 || s.exited()) continue;
        std::string name = frameName(*root, frame);
        reach(s, *root, frame, name);
        t.settle();
        // A screen with a story clip is pictured page by page.
        auto* story = storyOf(*root, name);
        if (!story) {
            t.shot(name);
            std::map<std::string, engine::DisplayObject*> boards;
            collectBoardButtons(*root, boards);
            for (const auto& [board, button] : boards) {
                // Each tap may rebuild the screen: look the button up afresh.
                std::map<std::string, engine::DisplayObject*> now;
                collectBoardButtons(*root, now);
                if (!now.count(board)) continue;
                tapCentre(s, *now[board]);
                t.settle();
                t.shot(name + "-" + board);
            }
            throughTheDoor(s, t, name);
            t.settle(extras.readingFrames);
            continue;
        }
        for (int page = 1; page <= story->totalFrames(); ++page) {
            s.timed([&] {
                story->gotoAndStop(page);
                s.backend().runtime().drainCues();
            });
            t.settle();
            const std::string pageClass = pageName(*story);
            const std::string shotName = pageShotName(name, page, *story);
            t.shot(shotName);
            if (!quitPictured && !s.exited()) {
                quitOverPage(s, t, shotName);
                quitPictured = true;
            }
            if (extras.solve && !s.exited() && extras.solve(pageClass)) {
                t.settle();
                t.shot(shotName + "-solved");
            }
            t.settle(extras.readingFrames);
        }
    }
    if (!s.exited() && root->frameOfLabel("mainMenu")) {
        s.timed([&] {
            root->gotoAndStop("mainMenu");
            s.backend().runtime().drainCues();
        });
        t.settle();
        s.key(engine::KeyEvent::Key::Back);
        t.settle(30);
        if (!s.exited()) t.shot("quit");
    }
    return t.written();
}

int tourBook(const std::filesystem::path& assets, const std::filesystem::path& outDir, const std::string& language) {
    HeadlessBook book(assets, language);
    return tourStarted(book, outDir);
}

}  // namespace tour
