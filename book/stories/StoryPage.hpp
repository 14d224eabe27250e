#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/stories/PageLookups.hpp"
#include "book/stories/WaitingGlint.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/events/Event.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/time/Timer.hpp"

namespace book {

// What a page declares about itself; the template does the rest.
struct PageSettings {
    int story = 1;
    int page = 1;
    // From the puzzle's trigger to the star; 0 for a page that completes directly.
    double delayMs = 0;
    // The last page of a story ends with the end-of-story jingle.
    bool lastPage = false;
    // The states a page has beyond A and B.
    bool hasA2 = false;
    bool hasC = false;
    // Labels that break the naming rule: a first and a final state of their own.
    std::string firstLabel = {};
    std::string finalLabel = {};
    // What the puzzle asks to be touched, by instance name: where the page
    // glints when the child has touched nothing for a while.
    std::vector<std::string> waitingGlintOn = {};
};

// The template of every story page: eight text layers moved together
// between named states, the completion timer, and the star, jingle and
// arrow hint that reward a solved puzzle.
class StoryPage : public engine::Clip {
public:
    explicit StoryPage(PageSettings settings);
    void onCreated() override;

    // What the page looks up in its content, the template's own included.
    const PageLookups& lookups() const { return lookups_; }
    // Every text state the page moves its layers to.
    std::vector<std::string> textStates() const;

    std::string pageA;
    std::string pageB;
    std::string pageA2;
    std::string pageC;
    std::shared_ptr<engine::Timer> timerStarWin;

protected:
    // The page's own set-up: actors, flags, counters, handlers, checks.
    virtual void setUpPuzzle() {}
    // What completion reveals: actors swapped, animations to their end,
    // checks and handlers removed.
    virtual void reveal() {}

    // Every move sets all eight layers to the same label, fr first.
    void moveText(const std::string& label);
    // The trigger of a timed completion; starting it again while it runs
    // does nothing.
    void startTimerStarWin();
    void timerStarWinComplete(engine::Event& event);
    // The star, the jingle, the debug line and the arrow hint.
    virtual void starWinArrow();
    // A completion without timer, in the frame the puzzle is solved.
    void completeDirectly();

    void log(const std::string& line) const;

    // Declarations of what the page looks up, as its members.
    Child declare(std::string name, ChildNeeds needs = {}) { return {*this, lookups_, std::move(name), std::move(needs)}; }
    ChildSeries declareSeries(const char* pattern, int count, ChildNeeds needs = {}) {
        return {*this, lookups_, pattern, count, std::move(needs)};
    }
    SoundFile declareSound(std::string path) { return {lookups_, std::move(path)}; }
    SymbolByClass declareSymbol(std::string className, int frames = 1) {
        return {*this, lookups_, std::move(className), frames};
    }

private:
    void showPage();
    void enterFrameWaitingGlint();
    void touchWaitingGlint(engine::TouchEvent& event);
    // The family's reading of the page, when there is one: it plays, and a
    // button beside the text plays it again.
    void offerReading();
    // From the last page, Next leads back to the menu: it is drawn ahead
    // while the child reads.
    void expectMenuAfter();
    void onTapReadAgain(engine::TouchEvent& event);
    std::string label(const char* state) const;

    PageSettings settings_;
    PageLookups lookups_;

protected:
    // After lookups_, which every declaration adds itself to.
    Child starWin = declare("starWin", {.frames = 2});
    Child next_arrow_indication = declare("next_arrow_indication", {.labels = {"arrow_indication"}});
    SymbolByClass readAgainButton = declareSymbol("readAgainButton");

private:
    WaitingGlint waitingGlint_{*this, lookups_, settings_.waitingGlintOn};
};

}  // namespace book
