/*
 * Runs a page where a finger traces a path to a treasure. Pointer moves stamp circles into a
 * canvas that masks cheminRouge, so the path shows where the finger has been, while the mouse
 * child follows the finger and collects the check points it touches. One frame handler removes
 * touched points and raises checkPointCount, and another completes the page when the count is
 * full. A sound loops during the press, and the figures on the page answer touches with an
 * animation and a sound.
 */
#include "book/stories/story2/hist02Page03.hpp"

#include <cmath>

#include "book/services/soundLumoV06.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story2 {

namespace events = engine::events;

hist02Page03::hist02Page03() : StoryPage({.story = 2, .page = 3, .waitingGlintOn = {"checkPoint01"}}) {
    fields().expose("mouseclickPage01", &mouseclickPage01);
    fields().expose("lastMouseXPage01", &lastMouseXPage01);
    fields().expose("lastMouseYPage01", &lastMouseYPage01);
    fields().expose("checkPointCount", &checkPointCount);
}

void hist02Page03::setUpPuzzle() {
    mouseclickPage01 = 0;
    circleRadiusPage01 = 30;
    // Half the radius, so neighbouring circles overlap and the trail has no gaps.
    circleStepPage01 = 15;
    // The trail covers the whole stage, the page lying at the stage's origin.
    const auto& stage = player()->stage();
    lumoMaskClip = std::make_shared<engine::Canvas>(engine::Rect::of(0, 0, stage.stageWidth(), stage.stageHeight()));
    lumoMaskClip->setName("lumoMaskClip");
    // The mask starts empty, so nothing of cheminRouge shows until the first circle is drawn.
    if (auto* red = cheminRouge.get()) red->setMask(lumoMaskClip);
    addChild(lumoMaskClip);
    lastMouseXPage01 = 0;
    lastMouseYPage01 = 0;
    addListener(events::PointerDown, this, &hist02Page03::onDownlumoMaskPage04);
    addListener(events::PointerMove, this, &hist02Page03::onMovelumoMaskPage04);
    addListener(events::PointerUp, this, &hist02Page03::onUplumoMaskPage04);
    auto& sounds = *player()->platform().sound;
    conteneurSon = sounds.load(tracingFile.path());
    controleur = 1;
    ecouteur = nullptr;
    checkPointCount = 0;
    allCheckPoints.clear();
    // The shared pointers keep the points alive after enterFrameCheckPoints() takes them off the
    // page. Points that are not found are left out.
    for (const auto& point : checkPoint)
        if (auto found = point.shared()) allCheckPoints.push_back(found);
    addListener(events::EnterFrame, this, &hist02Page03::enterFrameCheckPoints);
    tresorTrouver.hide();
    halo.hide();
    addListener(events::EnterFrame, this, &hist02Page03::enterFrameCheckPointCount);
    auto touch = [this](const Child& figure, void (hist02Page03::*handler)(engine::TouchEvent&)) {
        figure.listen(events::TouchBegin, this, handler);
    };
    touch(lumo, &hist02Page03::lumoTouch);
    touch(pieuvre, &hist02Page03::pieuvreTouch);
    touch(teteMort, &hist02Page03::teteMortTouch);
    touch(croco, &hist02Page03::crocoTouch);
    touch(palmier, &hist02Page03::palmierTouch);
    touch(tresorNonTrouver, &hist02Page03::tresorNonTrouverTouch);
    // Attached while the treasure is still hidden. reveal() leaves the figures' listeners in
    // place, so they go on answering touches after the win.
    touch(tresorTrouver, &hist02Page03::tresorTrouverTouch);
}

// The trail is drawn in a child of the page, so stage positions are turned into the page's own
// coordinates first.
engine::Point hist02Page03::pointer(const engine::TouchEvent& event) const { return globalToLocal(event.stagePoint()); }

void hist02Page03::onDownlumoMaskPage04(engine::TouchEvent& event) {
    engine::Point at = pointer(event);
    if (auto* follower = mouse.get()) {
        follower->setPosition(at);
        follower->startDrag(true);
    }
    mouseclickPage01 = 1;
    // The press only sets the starting point; the first circle comes with a move of at least one
    // step.
    lastMouseXPage01 = at.x;
    lastMouseYPage01 = at.y;
    // One loop at a time: the one a new press would replace loops on out of reach.
    stopTracing();
    playTracing();
}

void hist02Page03::onMovelumoMaskPage04(engine::TouchEvent& event) {
    if (mouseclickPage01 != 1) return;
    engine::Point at = pointer(event);
    double dx = at.x - lastMouseXPage01, dy = at.y - lastMouseYPage01;
    double d = std::sqrt(dx * dx + dy * dy);
    double n = d / circleStepPage01;
    // Moves shorter than one step draw nothing and leave the last position alone, so slow tracing
    // adds up over several events. This also keeps d away from zero in the divisions below.
    if (n < 1) return;
    int k = static_cast<int>(std::floor(n));
    double stepX = dx * circleStepPage01 / d, stepY = dy * circleStepPage01 / d;
    lumoMaskClip->beginFill(engine::Color{0xFF0000});
    // Going from (0, 0) to (40, 0), n is about 2.67 and k is 2, so circles land at x = 15 and x =
    // 30. The last position stays at 30, and the remaining 10 counts towards the next move.
    for (int i = 0; i < k; ++i) {
        lastMouseXPage01 += stepX;
        lastMouseYPage01 += stepY;
        lumoMaskClip->drawCircle(lastMouseXPage01, lastMouseYPage01, circleRadiusPage01);
    }
}

void hist02Page03::onUplumoMaskPage04(engine::TouchEvent&) {
    mouseclickPage01 = 0;
    if (auto* follower = mouse.get()) follower->stopDrag();
    stopTracing();
}

void hist02Page03::playTracing() {
    auto& sounds = *player()->platform().sound;
    ecouteur = sounds.play(conteneurSon, controleur);
    // If no sound could be started there is nothing to loop, and the tracing goes on in silence.
    if (ecouteur) ecouteur->addListener(events::SoundComplete, this, &hist02Page03::boucle);
}

// The tracing sound loops by starting again each time it ends.
void hist02Page03::boucle() {
    // Done before playTracing() replaces the pointer, after which the finished sound can no longer
    // be reached from here.
    if (ecouteur) ecouteur->removeListener(events::SoundComplete, this, &hist02Page03::boucle);
    playTracing();
}

void hist02Page03::stopTracing() {
    if (!ecouteur) return;
    // Removed before the stop, so that an end event cannot make boucle() start the sound again.
    ecouteur->removeListener(events::SoundComplete, this, &hist02Page03::boucle);
    ecouteur->stop();
}

void hist02Page03::enterFrameCheckPoints() {
    auto* follower = mouse.get();
    if (!follower) return;
    for (const auto& point : allCheckPoints) {
        // A collected point stays in the list but has lost its parent, which keeps it from being
        // counted twice. Walking this list rather than the page's children also lets removeChild()
        // run inside the loop.
        if (point->parent() != this || !point->hitTestObject(*follower)) continue;
        checkPointCount += 1;
        removeChild(point.get());
    }
}

void hist02Page03::enterFrameCheckPointCount() {
    if (checkPointCount != checkPoints) return;
    completeDirectly();
}

void hist02Page03::reveal() {
    tresorTrouver.show();
    halo.show();
    tresorNonTrouver.hide();
    tresorTrouver.gotoAndPlay(2);
    board.gotoAndStop(2);
    removeListener(events::PointerDown, this, &hist02Page03::onDownlumoMaskPage04);
    removeListener(events::PointerMove, this, &hist02Page03::onMovelumoMaskPage04);
    removeListener(events::PointerUp, this, &hist02Page03::onUplumoMaskPage04);
    removeListener(events::EnterFrame, this, &hist02Page03::enterFrameCheckPoints);
    removeListener(events::EnterFrame, this, &hist02Page03::enterFrameCheckPointCount);
    // The finger may still be down at this moment, and its release is no longer heard, so the drag
    // and the sound have to be ended here.
    if (auto* follower = mouse.get()) follower->stopDrag();
    stopTracing();
}

void hist02Page03::lumoTouch(engine::TouchEvent&) {
    lumo.gotoAndPlay(2);
    soundLumoV06::playlumoRire();
}

void hist02Page03::pieuvreTouch(engine::TouchEvent&) {
    pieuvre.gotoAndPlay(2);
    soundLumoV06::playpieuvre();
}

void hist02Page03::teteMortTouch(engine::TouchEvent&) {
    teteMort.gotoAndPlay(2);
    soundLumoV06::playteteMort();
}

void hist02Page03::crocoTouch(engine::TouchEvent&) {
    croco.gotoAndPlay(2);
    soundLumoV06::playcroco();
}

void hist02Page03::palmierTouch(engine::TouchEvent&) {
    palmier.gotoAndPlay(2);
    soundLumoV06::playpalmier();
}

void hist02Page03::tresorNonTrouverTouch(engine::TouchEvent&) {
    tresorNonTrouver.gotoAndPlay(2);
    soundLumoV06::playtresorNonTrouver();
}

void hist02Page03::tresorTrouverTouch(engine::TouchEvent&) {
    tresorTrouver.gotoAndPlay(2);
    soundLumoV06::playtresorTrouver();
}

}  // namespace book::story2
