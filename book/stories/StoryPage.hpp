#pragma once

#include <memory>
#include <string>

#include "engine/display/Clip.hpp"
#include "engine/events/Event.hpp"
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
};

// The template of every story page: eight text layers moved together
// between named states, the completion timer, and the star, jingle and
// arrow hint that reward a solved puzzle.
class StoryPage : public engine::Clip {
public:
    explicit StoryPage(PageSettings settings);
    void onCreated() override;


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
    // Shows or hides a child by name; a hidden actor receives no touches.
    void showActor(std::string_view name, bool shown = true);
    void hideActor(std::string_view name) { showActor(name, false); }
    engine::Clip* clip(std::string_view name) const { return child<engine::Clip>(name); }

private:
    void showPage();

    PageSettings settings_;
};

}  // namespace book
