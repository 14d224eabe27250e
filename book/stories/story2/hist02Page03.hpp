/*
 * Declares the state behind a traced map. Pointer handlers write the last position, draw into the
 * mask and steer the follower; frame handlers read the follower and keep the checkpoint count; the
 * sound methods share one channel.
 */
#pragma once

#include <memory>
#include <vector>

#include "book/stories/StoryPage.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/services/Sound.hpp"

namespace book::story2 {

// Page 3: the treasure map. A finger traces the path, which turns red where it
// passes; the treasure shows once the follower has met the ten checkpoints.
class hist02Page03 : public StoryPage {
public:
    hist02Page03();

    // 1 while the pointer is down, otherwise 0; moves draw only at 1.
    double mouseclickPage01 = 0;
    double circleRadiusPage01 = 30;
    // Distance between circle centres. At half the radius, neighbouring circles overlap and the
    // trail has no gaps.
    double circleStepPage01 = 15;
    // Centre of the last circle, or the pressed point; after a move it lags behind the pointer by
    // less than one step.
    double lastMouseXPage01 = 0;
    double lastMouseYPage01 = 0;
    int checkPointCount = 0;
    // The trail the finger leaves, kept as pixels: it masks the red path.
    std::shared_ptr<engine::Canvas> lumoMaskClip;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onDownlumoMaskPage04(engine::TouchEvent& event);
    void onMovelumoMaskPage04(engine::TouchEvent& event);
    void onUplumoMaskPage04(engine::TouchEvent& event);
    void boucle();
    void enterFrameCheckPoints();
    void enterFrameCheckPointCount();
    void lumoTouch(engine::TouchEvent& event);
    void pieuvreTouch(engine::TouchEvent& event);
    void teteMortTouch(engine::TouchEvent& event);
    void crocoTouch(engine::TouchEvent& event);
    void palmierTouch(engine::TouchEvent& event);
    void tresorNonTrouverTouch(engine::TouchEvent& event);
    void tresorTrouverTouch(engine::TouchEvent& event);

    engine::Point pointer(const engine::TouchEvent& event) const;
    void playTracing();
    void stopTracing();

    SoundFile tracingFile = declareSound("soundAS/erreur2.mp3");
    std::shared_ptr<engine::Sound> conteneurSon;
    double controleur = 1;
    // Channel of the current run, replaced at each repeat; null until the first press.
    std::shared_ptr<engine::SoundChannel> ecouteur;
    // Filled once in setup and never shortened; a checkpoint's parent tells whether it is still to
    // be met.
    std::vector<std::shared_ptr<engine::DisplayObject>> allCheckPoints;

    // Both the number of checkpoints declared and the count that completes the page.
    static constexpr int checkPoints = 10;
    Child cheminRouge = declare("cheminRouge");
    Child cheminGris = declare("cheminGris");
    ChildSeries checkPoint = declareSeries("checkPoint%02d", checkPoints);
    Child mouse = declare("mouse");
    Child board = declare("board", {.frames = 2});
    Child tresorNonTrouver = declare("tresorNonTrouver", {.frames = 2});
    Child tresorTrouver = declare("tresorTrouver", {.frames = 2});
    Child halo = declare("halo");
    Child lumo = declare("lumo", {.frames = 2});
    Child pieuvre = declare("pieuvre", {.frames = 2});
    Child teteMort = declare("teteMort", {.frames = 2});
    Child croco = declare("croco", {.frames = 2});
    Child palmier = declare("palmier", {.frames = 2});
};

}  // namespace book::story2
