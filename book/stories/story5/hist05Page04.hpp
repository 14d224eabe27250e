/*
 * Holds one flag per foot and one timer, the state that joins three independent taps to a single
 * ending. The children fall into two sets: a dragon, the feet and Lumo for the start, and a second
 * dragon, a second Lumo and three animals for the end. Setup hides the second set and the timer's
 * handler exchanges the two.
 */
#pragma once

#include <memory>

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/time/Timer.hpp"

namespace book::story5 {

// Page 4: tickle the three feet under the dragon.
class hist05Page04 : public StoryPage {
public:
    hist05Page04();

    // Set on the first tap of the foot and cleared only in setUpPuzzle.
    bool piedRenardRentrer = false;
    bool piedLapinRentrer = false;
    // The squirrel's foot, under the name its handler has always had.
    bool piedCochonRentrer = false;

protected:
    void setUpPuzzle() override;

private:
    void onTapPiedRenard(engine::TouchEvent& event);
    void onTapPiedLapin(engine::TouchEvent& event);
    void onTapPiedCochon(engine::TouchEvent& event);
    void enterFramePiedChatouiller();
    void onFinishTimer();
    // What every tickled foot does: it draws back, giggles and the dragon shakes.
    void chatouiller(const Child& picture, bool& rentrer);

    // Held as a member so that it lives on between setUpPuzzle, which creates it, and the later
    // frame that starts it.
    std::shared_ptr<engine::Timer> finishTimer;
    // Leaves the last foot's picture and sound 1.5 seconds before the scene changes.
    static constexpr double finishDelayMs = 1500;

    Child ACTpiedRenard = declare("ACTpiedRenard");
    // Declared with two frames because chatouiller plays it from frame 2.
    Child ACTpiedRenard_img = declare("ACTpiedRenard_img", {.frames = 2});
    Child ACTpiedLapin = declare("ACTpiedLapin");
    Child ACTpiedLapin_img = declare("ACTpiedLapin_img", {.frames = 2});
    Child ACTpiedEcureuil = declare("ACTpiedEcureuil");
    Child ACTpiedEcureuil_img = declare("ACTpiedEcureuil_img", {.frames = 2});
    Child ACTdragonHist05Page04_serpent = declare("ACTdragonHist05Page04_serpent");
    Child ACTdragonHist05Page04_img = declare("ACTdragonHist05Page04_img", {.frames = 2});
    Child ACTdragon2Hist05Page04_neige = declare("ACTdragon2Hist05Page04_neige");
    Child ACTdragon2Hist05Page04_img = declare("ACTdragon2Hist05Page04_img");
    Child ACTlumoHist05Page04_lumoEtonne = declare("ACTlumoHist05Page04_lumoEtonne");
    Child ACTlumoHist05Page04_img = declare("ACTlumoHist05Page04_img");
    Child ACTlumo02Hist05Page04_lumoContent = declare("ACTlumo02Hist05Page04_lumoContent");
    Child ACTlumo02Hist05Page04_img = declare("ACTlumo02Hist05Page04_img");
    Child ACTrenardHist05Page04_renardRire = declare("ACTrenardHist05Page04_renardRire");
    Child ACTrenardHist05Page04_img = declare("ACTrenardHist05Page04_img");
    Child ACTlapinHist05Page04_lapinRire = declare("ACTlapinHist05Page04_lapinRire");
    Child ACTlapinHist05Page04_img = declare("ACTlapinHist05Page04_img");
    Child ACTecureuilHist05Page04_ecureuilRire = declare("ACTecureuilHist05Page04_ecureuilRire");
    Child ACTecureuilHist05Page04_img = declare("ACTecureuilHist05Page04_img");
};

}  // namespace book::story5
