/*
 * Keeps the sword's drag area as page state, since it is computed once in setup and read at each
 * later touch. Two separate frame handlers watch two target clips, and reveal exchanges the
 * pictures of Lumo and the sword.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story5 {

// Page 2: pull the sword up out of the rock.
class hist05Page02 : public StoryPage {
public:
    hist05Page02();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void dragEpee(engine::TouchEvent& event);
    void dropEpee(engine::TouchEvent& event);
    void enterFrameEpeeValider();
    void enterFrameEpeeValider2();

    // The sword's track: from the marker straight down.
    engine::Rect zone;
    // Added to the marker's y, this gives the lower end of the track.
    static constexpr double trackLength = 254;

    Child ACTepeeHist05Page02 = declare("ACTepeeHist05Page02");
    // Its position is the upper end of the track, so moving the marker moves the whole track with
    // it.
    Child repereEpee = declare("repereEpee");
    // Each of the two targets has its own frame handler.
    Child ACTepeeValider = declare("ACTepeeValider");
    Child ACTepeeValider02 = declare("ACTepeeValider02");
    Child ACTbrillePetitHist05Page02_img = declare("ACTbrillePetitHist05Page02_img");
    Child ACTepee2Hist05Page02_etoile02 = declare("ACTepee2Hist05Page02_etoile02");
    Child ACTlumoHist05Page02_lumoNormal = declare("ACTlumoHist05Page02_lumoNormal");
    Child ACTlumoHist05Page02_img = declare("ACTlumoHist05Page02_img");
    Child ACTlumo02Hist05Page02_lumoContent = declare("ACTlumo02Hist05Page02_lumoContent");
    Child ACTlumo02Hist05Page02_img = declare("ACTlumo02Hist05Page02_img");
    Child ACTrocherHist05Page02_rocher = declare("ACTrocherHist05Page02_rocher");
    Child ACTrocherHist05Page02_img = declare("ACTrocherHist05Page02_img");
};

}  // namespace book::story5
