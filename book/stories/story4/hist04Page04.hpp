#pragma once

#include <cstdint>
#include <memory>

#include "book/stories/StoryPage.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/time/Timer.hpp"

namespace book::story4 {

// Page 4: roll Lumo, the rabbit and the pig in the mud, each along its own
// track; the page drags them itself, and each gets muddier as it rolls.
class hist04Page04 : public StoryPage {
public:
    hist04Page04();

    int lumoCount = 0;
    int lapinCount = 0;
    int cochonCount = 0;
    // Degrees of turn per touch move.
    int rotationAmount = 10;
    std::int32_t prevLumoX = 0;
    std::int32_t curLumoX = 0;
    std::int32_t prevLapinX = 0;
    std::int32_t curLapinX = 0;
    std::int32_t prevCochonX = 0;
    std::int32_t curCochonX = 0;

protected:
    void setUpPuzzle() override;

private:
    void dragLumo(engine::TouchEvent& event);
    void moveLumo(engine::TouchEvent& event);
    void dropLumo(engine::TouchEvent& event);
    void onTimerLumo();
    void dragLapin(engine::TouchEvent& event);
    void moveLapin(engine::TouchEvent& event);
    void dropLapin(engine::TouchEvent& event);
    void onTimerLapin();
    void dragCochon(engine::TouchEvent& event);
    void moveCochon(engine::TouchEvent& event);
    void dropCochon(engine::TouchEvent& event);
    void onTimerCochon();
    void enterFrameAllCount();

    // What the three characters share: a start of the drag along a track,
    // a roll at each move, the end of the drag.
    void startRolling(const Child& who, const engine::Rect& track, engine::TouchEvent& event);
    void roll(const Child& who, engine::Timer& mudClock, std::int32_t& prevX, std::int32_t& curX,
              engine::TouchEvent& event);
    static void stopRolling(const Child& who, engine::TouchEvent& event);
    engine::Rect trackFrom(const Child& marker, double width) const;

    std::shared_ptr<engine::Timer> timerLumo;
    std::shared_ptr<engine::Timer> timerLapin;
    std::shared_ptr<engine::Timer> timerCochon;
    engine::Rect zoneLumo;
    engine::Rect zoneLapin;
    engine::Rect zoneCochon;

    static constexpr int mudStages = 6;
    Child ACTlumoHist04Page04 = declare("ACTlumoHist04Page04", {.frames = 2});
    Child ACTlapinHist04Page04 = declare("ACTlapinHist04Page04", {.frames = 2});
    Child ACTcochonHist04Page04 = declare("ACTcochonHist04Page04", {.frames = 2});
    Child boueLumo{ACTlumoHist04Page04, "boueLumo", {.frames = mudStages}};
    Child boueLapin{ACTlapinHist04Page04, "boueLapin", {.frames = mudStages}};
    Child boueCochon{ACTcochonHist04Page04, "boueCochon", {.frames = mudStages}};
    Child repereLumo = declare("repereLumo");
    Child repereLapin = declare("repereLapin");
    Child repereCochon = declare("repereCochon");
};

}  // namespace book::story4
