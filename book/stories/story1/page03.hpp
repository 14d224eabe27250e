/*
 * Holds what the grass search must remember between events: rest positions, the current sound
 * channel and a timer that runs before the template's own. The touch and frame handlers end the
 * x-ray through the same helpers, showEyes(), restWindow() and xRayOff().
 */
#pragma once

#include <memory>
#include <string>

#include "book/stories/StoryPage.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/services/Sound.hpp"
#include "engine/time/Timer.hpp"

namespace book::story1 {

// Page 3: x-ray eyes search the grass for the rabbit's cuddly toy.
class page03 : public StoryPage {
public:
    page03();

    // Becomes true when the star is shown, not when the window first meets the toy; in between it
    // is still false.
    bool doudouTrouver = false;

protected:
    void setUpPuzzle() override;
    void reveal() override;
    // The star, jingle and arrow come once, however often the page completes.
    void starWinArrow() override;

private:
    void onTouchDown(engine::TouchEvent& event);
    void onTouchUp(engine::TouchEvent& event);
    void enterFrameLumoSpin();
    void boucle();
    void timerFoundDouDou();

    // Does nothing before the first sound has been played.
    void xRayOff();
    // Whether the drawn grass is under a point of the stage.
    bool onGrass(engine::Point stagePoint) const;
    void restWindow();
    void showEyes(bool shown);

    // Null until setUpPuzzle() creates it.
    std::shared_ptr<engine::Timer> foundDouDou;
    double maskXrayInitialPosX = 0;
    double maskXrayInitialPosY = 0;
    double xRayEyesInitialPosX = 0;
    double xRayEyesInitialPosY = 0;
    // Declared through the page, so that its path is also listed in lookups().
    SoundFile fichierMP3 = declareSound("soundAS/erreur2.mp3");
    std::shared_ptr<engine::Sound> conteneurSon;
    double controleur = 1;
    // The channel of the latest play(); each new loop replaces it, so its listener has to be
    // attached again.
    std::shared_ptr<engine::SoundChannel> ecouteur;
    engine::Point curPt;

    Child herbeFull = declare("herbeFull");
    Child herbes = declare("herbes");
    // Must stay below herbes, whose path is read as soon as this member is built.
    Child doudou{herbes, "doudou"};
    Child maskXray = declare("maskXray");
    Child xRayEyes = declare("xRayEyes");
    // The target of the overlap test; the toy hidden at completion is doudou, a separate child
    // inside herbes.
    Child ACTdoudou = declare("ACTdoudou");
    Child lumoYeuxRouge01Hist01Page03 = declare("lumoYeuxRouge01Hist01Page03");
    Child lumoYeuxRouge02Hist01Page03 = declare("lumoYeuxRouge02Hist01Page03");
    Child goutte03Page03 = declare("goutte03Page03");
    Child goutte04Page03 = declare("goutte04Page03");
    Child ACTlapinHist01Page03_lapinTriste = declare("ACTlapinHist01Page03_lapinTriste");
    Child ACTlapinHist01Page03_lapinContent = declare("ACTlapinHist01Page03_lapinContent");
    Child ACTlapinHist01Page03_img = declare("ACTlapinHist01Page03_img", {.frames = 2});
    Child ACTlumoHist01Page03_img = declare("ACTlumoHist01Page03_img", {.frames = 2});
    Child ACTherbeNormalHist01Page03_feuilles = declare("ACTherbeNormalHist01Page03_feuilles");
};

}  // namespace book::story1
