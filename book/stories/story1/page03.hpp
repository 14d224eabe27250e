#pragma once

#include <memory>
#include <string>

#include "book/stories/StoryPage.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/services/Sound.hpp"
#include "engine/time/Timer.hpp"

namespace book {

// Story 1, page 3: x-ray eyes search the grass for the rabbit's cuddly toy.
class page03 : public StoryPage {
public:
    page03();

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

    void xRayOff();
    void restWindow();
    void showEyes(bool shown);

    std::shared_ptr<engine::Timer> foundDouDou;
    double maskXrayInitialPosX = 0;
    double maskXrayInitialPosY = 0;
    double xRayEyesInitialPosX = 0;
    double xRayEyesInitialPosY = 0;
    std::string fichierMP3;
    std::shared_ptr<engine::Sound> conteneurSon;
    double controleur = 1;
    std::shared_ptr<engine::SoundChannel> ecouteur;
    engine::Point curPt;
};

}  // namespace book
