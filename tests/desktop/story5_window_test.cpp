// Story 5 played in the desktop window, on the real clock, with fingers as
// SDL sends them: from the main menu through its six pages to the end of
// the book and back to the menu.
#include <functional>
#include <string>
#include <vector>

#include "app/BookStart.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/services/Platform.hpp"
#include "tests/desktop/DesktopFixture.hpp"
#include "tests/desktop/StageSearch.hpp"

namespace {

using engine::DisplayObject;
using testsupport::findObject;
using engine::Point;

constexpr int windowW = 1280, windowH = 800;  // the stage's own size: stage and window points agree

// Forwards the debug lines to the backend's own log and keeps them.
class KeptLog : public engine::DebugLog {
public:
    // The inner log may be null; the lines are then only kept.
    explicit KeptLog(std::shared_ptr<engine::DebugLog> inner) : inner_(std::move(inner)) {}
    void line(const std::string& text) override {
        lines.push_back(text);
        if (inner_) inner_->line(text);
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

private:
    std::shared_ptr<engine::DebugLog> inner_;
};

class Story5Window : public DesktopTest {
protected:
    // A hidden object of that name is passed over, so a null result means absent or not visible.
    DisplayObject* named(const std::string& name) {
        return findObject(backend_->runtime().stage(), [&](DisplayObject& o) { return o.name() == name && o.visible(); });
    }
    // Pages are told apart by their symbol, not by instance name; null when none of that symbol is
    // on the stage.
    engine::Clip* page(const std::string& cls) {
        return dynamic_cast<engine::Clip*>(findObject(backend_->runtime().stage(), [&](DisplayObject& o) {
            auto* clip = dynamic_cast<engine::Clip*>(&o);
            return clip && clip->symbolId() == cls;
        }));
    }
    Point centre(const std::string& name) {
        auto* o = named(name);
        EXPECT_NE(o, nullptr) << name;
        // A missing object is noted as a failure and the origin returned, so the test goes on
        // without touching a null pointer.
        if (!o) return {};
        auto box = o->bounds(&backend_->runtime().stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void finger(Uint32 type, Point at) {
        testsupport::pushFinger(type, at, windowW, windowH);
        // The book gets 40 ms of turns after every event, so a tap lasts at least 80 ms and press
        // and release are not handled in one go.
        turnFor(40);
    }
    void tap(Point at) {
        finger(SDL_FINGERDOWN, at);
        finger(SDL_FINGERUP, at);
    }
    void tap(const std::string& name) { tap(centre(name)); }
    void drag(Point from, Point to) {
        finger(SDL_FINGERDOWN, from);
        // Eight equal steps, the last on the target: from y 460 to 180 each goes up by 35, through
        // 425 and 390 to 180.
        for (int i = 1; i <= 8; ++i)
            finger(SDL_FINGERMOTION, {from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8});
        finger(SDL_FINGERUP, to);
    }
    // Turns by the clock, not by a number of turns, so the wait is at least that long however slow
    // a turn is.
    void turnFor(double ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
        while (std::chrono::steady_clock::now() < until) backend_->turn(5);
    }
    // Empty when the page or its text layer is not there, which no expected label equals.
    std::string textOf(const std::string& cls) {
        auto* p = page(cls);
        auto* layer = p ? p->child<engine::Clip>("text_en") : nullptr;
        return layer ? layer->currentLabel() : "";
    }
    // `star` is the total of such lines since the log was wrapped, not those of this page, so it
    // grows by one with each page solved. The label is looked at only once the total is reached.
    // Its page number is the last character of the class: hist05Page03 must show
    // histoire05page03_B.
    bool solvedAfter(const std::string& cls, int star) {
        return turnUntil([&] { return log_->count("fleche blanche") == star; }, 6) &&
               textOf(cls) == "histoire05page0" + cls.substr(cls.size() - 1) + "_B";
    }

    // Set by the test before solvedAfter() is first called; the platform holds the same object.
    std::shared_ptr<KeptLog> log_;
};

TEST_F(Story5Window, PlaysFromTheMenuToTheEndOfTheBook) {
    auto& backend = open(windowW, windowH);
    // Wrapped before the book starts, so that the count begins with the book's first line.
    log_ = std::make_shared<KeptLog>(backend.runtime().platform().log);
    backend.runtime().platform().log = log_;
    auto book = app::startBook(backend.runtime(), std::filesystem::path(LUMO_SOURCE_DIR) / "assets");
    ASSERT_TRUE(turnUntil([&] { return named("Histoire005_MainDebutChapitre") != nullptr; }, 10));
    turnFor(200);
    tap("Histoire005_MainDebutChapitre");
    ASSERT_TRUE(turnUntil([&] { return page("hist05Page01") != nullptr; }));

    for (const char* piece : {"casque", "torse", "bouclier", "epauletteD", "epauletteG"}) {
        const std::string name = std::string("ACT") + piece + "Hist05Page01_persoDrag";
        // The helmet piece is let go higher than the other four, at y 440 and not 600.
        const Point to = std::string(piece) == "casque" ? Point{440, 440} : Point{440, 600};
        drag(centre(name), to);
    }
    EXPECT_TRUE(solvedAfter("hist05Page01", 1));

    tap("nextBtn");
    // Dragged between fixed stage points, which hold only while window and stage have the same
    // size.
    drag({780, 460}, {780, 180});
    EXPECT_TRUE(solvedAfter("hist05Page02", 2));

    tap("nextBtn");
    tap("ACTroueHist05Page03");
    EXPECT_TRUE(solvedAfter("hist05Page03", 3));

    tap("nextBtn");
    // The order of the three taps is part of the play; the check comes after the last.
    for (const char* foot : {"ACTpiedRenard", "ACTpiedLapin", "ACTpiedEcureuil"}) tap(foot);
    EXPECT_TRUE(solvedAfter("hist05Page04", 4));

    tap("nextBtn");
    tap("ACTporte03Hist05Page05");
    EXPECT_TRUE(solvedAfter("hist05Page05", 5));

    tap("nextBtn");
    tap("ACTprincesse2Hist05Page06");
    EXPECT_TRUE(solvedAfter("hist05Page06", 6));

    tap("nextBtn");
    // Both must hold in the same turn: the last page gone from the stage and the menu's button
    // visible again.
    EXPECT_TRUE(turnUntil([&] { return page("hist05Page06") == nullptr && named("Histoire005_MainDebutChapitre"); }));
}

}  // namespace
