/*
 * Declares the digging page: a numbered series of spots, a treasure kept hidden until the win, and
 * a symbol from which new earth is made for each dig.
 */
#pragma once

#include <memory>
#include <vector>

#include "book/stories/StoryPage.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story2 {

// Page 4: eight spots to dig in the sand; the treasure lies under the fifth.
class hist02Page04 : public StoryPage {
public:
    hist02Page04()
        : StoryPage({.story = 2,
                     .page = 4,
                     .delayMs = 800,
                     .waitingGlintOn = {"creuse01", "creuse02", "creuse03", "creuse04", "creuse05", "creuse06",
                                        "creuse07", "creuse08"}}) {}

    // Where the latest earth was placed; (0, 0) from the set-up until the first dig.
    engine::Point curPt;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTapGround(engine::TouchEvent& event);

    static constexpr int spots = 8;
    // Gives the names creuse01 to creuse08, which the glint list above spells out too, so both
    // must change together. Frame 2 is the dug spot.
    ChildSeries creuse = declareSeries("creuse%02d", spots, {.frames = 2});
    // Borrowed from creuse, refilled by setUpPuzzle() and never owned here.
    std::vector<const Child*> allCreuses;
    Child Creuse05Hist02Page04_tresor = declare("Creuse05Hist02Page04_tresor");
    Child ACTlumoHist02Page04_img = declare("ACTlumoHist02Page04_img", {.frames = 2});
    Child ACTlapinHist02Page04_img = declare("ACTlapinHist02Page04_img", {.frames = 2});
    SymbolByClass AnimTerreTrou = declareSymbol("AnimTerreTrou", 2);
};

}  // namespace book::story2
