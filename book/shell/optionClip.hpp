#pragma once

#include <string>

#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// The options panel: eight language buttons; a release on its background
// or text closes it.
class optionClip : public engine::Clip {
public:
    void onCreated() override;

private:
    void setUpPanel();

    void onClickBtn_Close(engine::TouchEvent& event);
    void optionClose();
    void onTapchangeLanguage(engine::TouchEvent& event);
    void onTapchangeLanguageEN(engine::TouchEvent& event);
    void onTapchangeLanguageDE(engine::TouchEvent& event);
    void onTapchangeLanguageES(engine::TouchEvent& event);
    void onTapchangeLanguageIT(engine::TouchEvent& event);
    void onTapchangeLanguageJA(engine::TouchEvent& event);
    void onTapchangeLanguageKO(engine::TouchEvent& event);
    void onTapchangeLanguageZH(engine::TouchEvent& event);
    void choose(const char* languageCode);
    // The grown-ups' door: the sum, then the parents' place.
    void onClickParentsDoor(engine::TouchEvent& event);
    void openParentsPlace();
};

}  // namespace book
