#pragma once

#include <string_view>

#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// The main menu: the title that replays or silences the intro, the five
// characters answering touches, and the entries of the stories and the bonus.
class mainMenuClip : public engine::Clip {
public:
    mainMenuClip();
    void onCreated() override;

    // True when the next title touch is to start the intro.
    bool secondTitre = false;

private:
    void enter();

    void onTapTitre(engine::TouchEvent& event);
    void ecoutestopintro();
    void onTapLumo(engine::TouchEvent& event);
    void onTapEcureuil(engine::TouchEvent& event);
    void onTapLapin(engine::TouchEvent& event);
    void onTapCochon(engine::TouchEvent& event);
    void onTapRenard(engine::TouchEvent& event);
    void onTouchTapHistoire001(engine::TouchEvent& event);
    void onTouchTapHistoire002(engine::TouchEvent& event);
    void onTouchTapHistoire003(engine::TouchEvent& event);
    void onTouchTapHistoire004(engine::TouchEvent& event);
    void onTouchTapHistoire005(engine::TouchEvent& event);
    void onTouchTapBonus(engine::TouchEvent& event);
    void playSound();

    // A character's answer: silence the intro, its voice, its next pose.
    void answer(void (*voice)(), std::string_view poseClip);
    void playTitleAnimation();
    void showStory(std::string_view label);
    // A mark on the card of every story with a reading in the current language.
    void markReadStories();
    engine::Clip* rootScene() const;
};

}  // namespace book
