/*
 * Runs a search with an x-ray window: a touch on the grass drags maskXray, the eyes' mark follows
 * it in each frame, and a looping sound plays meanwhile. When the window overlaps ACTdoudou,
 * foundDouDou starts, and its end starts the star timer. Lifting the finger or leaving the grass
 * puts the window back, hides the eyes and stops the sound. ecouteur holds the latest sound
 * channel, and doudouTrouver records that the star has played.
 */
#include "book/stories/story1/page03.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story1 {

namespace events = engine::events;

page03::page03() : StoryPage({.story = 1, .page = 3, .delayMs = 800, .waitingGlintOn = {"herbes"}}) {
    fields().expose("doudouTrouver", &doudouTrouver);
}

void page03::setUpPuzzle() {
    // The starting positions are kept before anything moves, for restWindow and reveal to put
    // back.
    auto* window = maskXray.get();
    auto* eyes = xRayEyes.get();
    if (window) {
        maskXrayInitialPosX = window->x();
        maskXrayInitialPosY = window->y();
    }
    if (eyes) {
        xRayEyesInitialPosX = eyes->x();
        xRayEyesInitialPosY = eyes->y();
    }
    ACTlapinHist01Page03_lapinContent.hide();
    showEyes(false);
    ACTherbeNormalHist01Page03_feuilles.hide();
    doudouTrouver = false;
    foundDouDou = engine::Timer::create(1000, 1);
    auto& sounds = *player()->platform().sound;
    conteneurSon = sounds.load(fichierMP3.path());
    controleur = 1;
    if (auto* grassSeen = herbes.get(); grassSeen && window) grassSeen->setMask(maskXray.shared());
    herbeFull.listen(events::TouchBegin, this, &page03::onTouchDown);
    herbeFull.listen(events::TouchEnd, this, &page03::onTouchUp);
    // The mark follows the window under the finger, so a release can land on it instead of on the
    // grass.
    if (eyes) eyes->addListener(events::TouchEnd, this, &page03::onTouchUp);
    herbes.listen(events::TouchOut, this, &page03::onTouchUp);
    addListener(events::EnterFrame, this, &page03::enterFrameLumoSpin);
}

// False when herbeFull is missing: onTouchUp then ends the x-ray at any TouchOut, while the frame
// handler checks for the child first and skips its test.
bool page03::onGrass(engine::Point stagePoint) const {
    auto* grass = herbeFull.get();
    return grass && grass->hitTestPoint(stagePoint, true);
}

void page03::showEyes(bool shown) {
    lumoYeuxRouge01Hist01Page03.show(shown);
    lumoYeuxRouge02Hist01Page03.show(shown);
}

void page03::restWindow() {
    if (auto* window = maskXray.get()) window->setPosition({maskXrayInitialPosX, maskXrayInitialPosY});
}

void page03::onTouchDown(engine::TouchEvent& event) {
    showEyes(true);
    curPt = parent() ? parent()->globalToLocal(event.stagePoint()) : event.stagePoint();
    if (auto* window = maskXray.get()) {
        window->setPosition(curPt);
        window->startTouchDrag(event.touchPointId());
    }
    // A second finger on the grass takes the x-ray over: one sound loops at a
    // time, and the channel it replaces would loop on out of reach.
    xRayOff();
    auto& sounds = *player()->platform().sound;
    ecouteur = sounds.play(conteneurSon, controleur);
    if (ecouteur) ecouteur->addListener(events::SoundComplete, this, &page03::boucle);
}

// The x-ray sound loops by starting again each time it ends.
void page03::boucle() {
    // The ended channel is let go before ecouteur is replaced, so boucle listens to one channel at
    // a time.
    if (ecouteur) ecouteur->removeListener(events::SoundComplete, this, &page03::boucle);
    auto& sounds = *player()->platform().sound;
    ecouteur = sounds.play(conteneurSon, controleur);
    if (ecouteur) ecouteur->addListener(events::SoundComplete, this, &page03::boucle);
}

void page03::xRayOff() {
    if (!ecouteur) return;
    // Detached before the stop, so that no completion from this channel can call boucle and start
    // the sound again.
    ecouteur->removeListener(events::SoundComplete, this, &page03::boucle);
    ecouteur->stop();
}

void page03::onTouchUp(engine::TouchEvent& event) {
    // The touch leaves the seen grass also when the eyes' mark comes in front
    // of it under the finger (a move before the mark has caught up with the
    // window); the x-ray ends only where the finger is off the drawn grass.
    if (event.type() == events::TouchOut && onGrass(event.stagePoint())) return;
    showEyes(false);
    restWindow();
    if (auto* window = maskXray.get()) window->stopTouchDrag(event.touchPointId());
    xRayOff();
}

void page03::enterFrameLumoSpin() {
    auto* window = maskXray.get();
    auto* eyes = xRayEyes.get();
    if (!window || !eyes) return;
    eyes->setPosition({window->x(), window->y()});
    if (maskXray.overlaps(ACTdoudou)) {
        foundDouDou->addListener(events::TimerComplete, this, &page03::timerFoundDouDou);
        foundDouDou->start(player()->scheduler());
    }
    if (herbeFull.get() && !onGrass(localToGlobal({eyes->x(), eyes->y()}))) {
        showEyes(false);
        restWindow();
        xRayOff();
    }
}

// With 1000 ms on foundDouDou and 800 in delayMs, the star comes about 1.8 seconds after the
// overlap starts the first timer.
void page03::timerFoundDouDou() {
    startTimerStarWin();
    if (!doudouTrouver) soundLumoV06::playdoudou();
    if (ecouteur) ecouteur->stop();
}

// Reached through the template's timerStarWinComplete. The flag lets the star and the jingle play
// once; a repeated completion still goes on to the text and reveal.
void page03::starWinArrow() {
    if (doudouTrouver) return;
    StoryPage::starWinArrow();
    doudouTrouver = true;
}

void page03::reveal() {
    goutte03Page03.hide();
    goutte04Page03.hide();
    ACTlapinHist01Page03_img.gotoAndStop(2);
    ACTlapinHist01Page03_lapinTriste.hide();
    ACTlapinHist01Page03_lapinContent.show();
    ACTlumoHist01Page03_img.gotoAndStop(2);
    showEyes(false);
    doudou.hide();
    restWindow();
    // The frame handler has been moving the mark along with the window; its removal below lets the
    // mark stay where this puts it.
    if (auto* eyes = xRayEyes.get()) eyes->setPosition({xRayEyesInitialPosX, xRayEyesInitialPosY});
    ACTherbeNormalHist01Page03_feuilles.show();
    removeListener(events::EnterFrame, this, &page03::enterFrameLumoSpin);
}

}  // namespace book::story1
