#include "book/stories/story1/page03.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

namespace events = engine::events;

page03::page03() : StoryPage({.story = 1, .page = 3, .delayMs = 800}) {
    fields().expose("doudouTrouver", &doudouTrouver);
}

void page03::setUpPuzzle() {
    auto* window = childByName("maskXray");
    auto* eyes = childByName("xRayEyes");
    if (window) {
        maskXrayInitialPosX = window->x();
        maskXrayInitialPosY = window->y();
    }
    if (eyes) {
        xRayEyesInitialPosX = eyes->x();
        xRayEyesInitialPosY = eyes->y();
    }
    hideActor("ACTlapinHist01Page03_lapinContent");
    showEyes(false);
    hideActor("ACTherbeNormalHist01Page03_feuilles");
    doudouTrouver = false;
    foundDouDou = engine::Timer::create(1000, 1);
    fichierMP3 = "soundAS/erreur2.mp3";
    auto& sounds = *engine::Runtime::current()->platform().sound;
    conteneurSon = sounds.load(fichierMP3);
    controleur = 1;
    if (auto* grassSeen = childByName("herbes"); grassSeen && window) grassSeen->setMask(sharedChild("maskXray"));
    if (auto* grass = childByName("herbeFull")) {
        grass->addListener(events::TouchBegin, this, &page03::onTouchDown);
        grass->addListener(events::TouchEnd, this, &page03::onTouchUp);
    }
    if (eyes) eyes->addListener(events::TouchEnd, this, &page03::onTouchUp);
    if (auto* grassSeen = childByName("herbes")) grassSeen->addListener(events::TouchOut, this, &page03::onTouchUp);
    addListener(events::EnterFrame, this, &page03::enterFrameLumoSpin);
}

void page03::showEyes(bool shown) {
    showActor("lumoYeuxRouge01Hist01Page03", shown);
    showActor("lumoYeuxRouge02Hist01Page03", shown);
}

void page03::restWindow() {
    if (auto* window = childByName("maskXray")) window->setPosition({maskXrayInitialPosX, maskXrayInitialPosY});
}

void page03::onTouchDown(engine::TouchEvent& event) {
    showEyes(true);
    curPt = parent() ? parent()->globalToLocal(event.stagePoint()) : event.stagePoint();
    if (auto* window = childByName("maskXray")) {
        window->setPosition(curPt);
        window->startTouchDrag(event.touchPointId());
    }
    auto& sounds = *engine::Runtime::current()->platform().sound;
    ecouteur = sounds.play(conteneurSon, controleur);
    if (ecouteur) ecouteur->addListener(events::SoundComplete, this, &page03::boucle);
}

// The x-ray sound loops by starting again each time it ends.
void page03::boucle() {
    if (ecouteur) ecouteur->removeListener(events::SoundComplete, this, &page03::boucle);
    auto& sounds = *engine::Runtime::current()->platform().sound;
    ecouteur = sounds.play(conteneurSon, controleur);
    if (ecouteur) ecouteur->addListener(events::SoundComplete, this, &page03::boucle);
}

void page03::xRayOff() {
    if (!ecouteur) return;
    ecouteur->removeListener(events::SoundComplete, this, &page03::boucle);
    ecouteur->stop();
}

void page03::onTouchUp(engine::TouchEvent& event) {
    showEyes(false);
    restWindow();
    if (auto* window = childByName("maskXray")) window->stopTouchDrag(event.touchPointId());
    xRayOff();
}

void page03::enterFrameLumoSpin() {
    auto* window = childByName("maskXray");
    auto* eyes = childByName("xRayEyes");
    if (!window || !eyes) return;
    eyes->setPosition({window->x(), window->y()});
    if (auto* toy = childByName("ACTdoudou"); toy && window->hitTestObject(*toy)) {
        foundDouDou->addListener(events::TimerComplete, this, &page03::timerFoundDouDou);
        foundDouDou->start();
    }
    auto* grass = childByName("herbeFull");
    if (grass && !grass->hitTestPoint(localToGlobal({eyes->x(), eyes->y()}), true)) {
        showEyes(false);
        restWindow();
        xRayOff();
    }
}

void page03::timerFoundDouDou() {
    startTimerStarWin();
    if (!doudouTrouver) soundLumoV06::playdoudou();
    if (ecouteur) ecouteur->stop();
}

void page03::starWinArrow() {
    if (doudouTrouver) return;
    StoryPage::starWinArrow();
    doudouTrouver = true;
}

void page03::reveal() {
    hideActor("goutte03Page03");
    hideActor("goutte04Page03");
    if (auto* rabbit = clip("ACTlapinHist01Page03_img")) rabbit->gotoAndStop(2);
    hideActor("ACTlapinHist01Page03_lapinTriste");
    showActor("ACTlapinHist01Page03_lapinContent");
    if (auto* lumo = clip("ACTlumoHist01Page03_img")) lumo->gotoAndStop(2);
    showEyes(false);
    if (auto* grassSeen = child<engine::Container>("herbes"))
        if (auto* toy = grassSeen->childByName("doudou")) toy->setVisible(false);
    restWindow();
    if (auto* eyes = childByName("xRayEyes")) eyes->setPosition({xRayEyesInitialPosX, xRayEyesInitialPosY});
    showActor("ACTherbeNormalHist01Page03_feuilles");
    removeListener(events::EnterFrame, this, &page03::enterFrameLumoSpin);
}

}  // namespace book
