/*
 * Binds the menu's touch targets when its first frame is entered and answers them at the press,
 * not the release. Title and characters share the intro's channel slot and secondTitre, which
 * decides whether the next title touch starts or silences the intro. Story and bonus entries move
 * the parent's timeline, play an opening sound and silence the intro.
 */
#include "book/shell/mainMenuClip.hpp"

#include "book/services/Languages.hpp"
#include "book/services/soundLumoV06.hpp"
#include "book/voices/Readings.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace book {

namespace events = engine::events;
using engine::TouchEvent;

namespace {
// Frames 1 to 6 of a pose clip are poses; frame 7 ends the cycle.
constexpr int poseCycleEnd = 7;
}  // namespace

mainMenuClip::mainMenuClip() { fields().expose("secondTitre", &secondTitre); }

void mainMenuClip::onCreated() {
    setCue(1, [this] { enter(); });
}

void mainMenuClip::enter() {
    // At the book's start RootScene plays the intro as it opens the menu, so the first title touch
    // is the one that silences it.
    secondTitre = false;
    auto bind = [this](std::string_view child, void (mainMenuClip::*handler)(TouchEvent&)) {
        if (auto* target = childByName(child)) target->addListener(events::TouchBegin, this, handler);
    };
    bind("titre", &mainMenuClip::onTapTitre);
    bind("ACTlumoMainMenu", &mainMenuClip::onTapLumo);
    bind("ACTecureuilMainMenu", &mainMenuClip::onTapEcureuil);
    bind("ACTlapinMainMenu", &mainMenuClip::onTapLapin);
    bind("ACTcochonMainMenu", &mainMenuClip::onTapCochon);
    bind("ACTrenardMainMenu", &mainMenuClip::onTapRenard);
    bind("Histoire001_MainDebutChapitre", &mainMenuClip::onTouchTapHistoire001);
    bind("Histoire002_MainDebutChapitre", &mainMenuClip::onTouchTapHistoire002);
    bind("Histoire003_MainDebutChapitre", &mainMenuClip::onTouchTapHistoire003);
    bind("Histoire004_MainDebutChapitre", &mainMenuClip::onTouchTapHistoire004);
    bind("Histoire005_MainDebutChapitre", &mainMenuClip::onTouchTapHistoire005);
    bind("Bonus_MainDebutBonus", &mainMenuClip::onTouchTapBonus);
    markReadStories();
}

void mainMenuClip::markReadStories() {
    // In the card's top corner, clear of its title.
    constexpr engine::Point markAt{62, -72};
    const auto stories = Readings::storiesRead();
    for (size_t n = 0; n < stories.size(); ++n) {
        // n = 0 gives "Histoire001_MainDebutChapitre". The fixed "00" fits one-digit story numbers
        // only, so up to nine stories.
        auto* card = child<engine::Container>("Histoire00" + std::to_string(n + 1) + "_MainDebutChapitre");
        if (!card) continue;
        const bool read = stories[n];
        auto* mark = card->childByName("readingMark");
        // A mark is built the first time its story is found read; on later entries it is only
        // shown or hidden, for instance after a change of language.
        if (!mark && read && context()) {
            auto made = context()->instantiate("readingMark");
            if (!made) continue;
            // The lookup above finds the mark by this name; without it every entry would add
            // another one.
            made->setName("readingMark");
            made->setPosition(markAt);
            // Lets a press on the mark go to the card, which opens the story.
            made->setTouchEnabled(false);
            card->addChild(made);
        } else if (mark) {
            mark->setVisible(read);
        }
    }
}

void mainMenuClip::answer(void (*voice)(), std::string_view poseClip) {
    soundLumoV06::stop(soundLumoV06::stopintro);
    voice();
    // The intro has just been silenced, so the next title touch must start it.
    secondTitre = true;
    auto* pose = child<engine::Clip>(poseClip);
    if (!pose) return;
    pose->nextFrame();
    // From pose 6 nextFrame reaches 7, which sends the clip straight back to pose 1.
    if (pose->currentFrame() == poseCycleEnd) pose->gotoAndStop(1);
}

void mainMenuClip::onTapLumo(TouchEvent&) { answer(&soundLumoV06::playlumoNormal, "ACTlumoMainMenu_img"); }
void mainMenuClip::onTapEcureuil(TouchEvent&) {
    answer(&soundLumoV06::playecureuilNormal, "ACTecureuilMainMenu_img");
}
void mainMenuClip::onTapLapin(TouchEvent&) { answer(&soundLumoV06::playlapinNormal, "ACTlapinMainMenu_img"); }
void mainMenuClip::onTapCochon(TouchEvent&) { answer(&soundLumoV06::playcochonNormal, "ACTcochonMainMenu_img"); }
void mainMenuClip::onTapRenard(TouchEvent&) { answer(&soundLumoV06::playrenardNormal, "ACTrenardMainMenu_img"); }

void mainMenuClip::onTapTitre(TouchEvent&) {
    if (secondTitre) {
        soundLumoV06::playintro();
        secondTitre = false;
        playTitleAnimation();
        // Has to follow playintro, which puts a new channel in the slot. The slot is empty when
        // the sound could not be played.
        if (auto& channel = soundLumoV06::stopintro)
            channel->addListener(events::SoundComplete, this, &mainMenuClip::ecoutestopintro);
    } else {
        soundLumoV06::stop(soundLumoV06::stopintro);
        secondTitre = true;
        playTitleAnimation();
    }
}

// Animates all eight language layers, so it need not know which one Languages is showing.
void mainMenuClip::playTitleAnimation() {
    for (auto layer : Languages::layerNames)
        if (auto* text = child<engine::Clip>(layer)) text->gotoAndPlay(2);
    if (auto* star = child<engine::Clip>("starWin")) star->gotoAndPlay(2);
}

// The intro ended by itself, so the next title touch should start it rather than silence it.
void mainMenuClip::ecoutestopintro() {
    secondTitre = true;
    if (auto& channel = soundLumoV06::stopintro)
        channel->removeListener(events::SoundComplete, this, &mainMenuClip::ecoutestopintro);
}

// Null when the parent is missing or is no Clip; callers test for it and then skip the jump.
engine::Clip* mainMenuClip::rootScene() const { return dynamic_cast<engine::Clip*>(parent()); }

void mainMenuClip::showStory(std::string_view label) {
    if (auto* root = rootScene()) root->gotoAndStop(label);
    playSound();
}

void mainMenuClip::onTouchTapHistoire001(TouchEvent&) { showStory("histoire001"); }
void mainMenuClip::onTouchTapHistoire002(TouchEvent&) { showStory("histoire002"); }
void mainMenuClip::onTouchTapHistoire003(TouchEvent&) { showStory("histoire003"); }
void mainMenuClip::onTouchTapHistoire004(TouchEvent&) { showStory("histoire004"); }
void mainMenuClip::onTouchTapHistoire005(TouchEvent&) { showStory("histoire005"); }

// The two sounds have separate slots, so stopping the intro leaves the chapter sound playing.
void mainMenuClip::playSound() {
    soundLumoV06::playdebutChapitre();
    soundLumoV06::stop(soundLumoV06::stopintro);
}

void mainMenuClip::onTouchTapBonus(TouchEvent&) {
    // The number is bonusFrame in RootScene.cpp, which is private to that file; keep the two
    // equal.
    if (auto* root = rootScene()) root->gotoAndStop(71);
    soundLumoV06::playdebutBonus();
    soundLumoV06::stop(soundLumoV06::stopintro);
}

}  // namespace book
