/*
 * Lets the reader choose a language or open the parents' place from the options panel. Closing the
 * panel and choosing a language both end in optionClose, which parks the panel and returns the
 * parent timeline to the menu. The parents' button leaves the panel where it is and opens a gate
 * on the parent, whose callback adds the place.
 */
#include "book/shell/optionClip.hpp"

#include "book/services/Languages.hpp"
#include "book/services/soundLumoV06.hpp"
#include "book/shell/RefsX.hpp"
#include "book/voices/parentsGate.hpp"
#include "engine/timeline/Player.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace book {

namespace events = engine::events;
using engine::TouchEvent;

namespace {
// Equal to optionParkedY in RootScene.cpp, which parks the panel when the menu is entered.
constexpr double parkedY = -657;
}

void optionClip::onCreated() {
    setCue(1, [this] { setUpPanel(); });
}

void optionClip::setUpPanel() {
    stop();
    for (const char* closer : {"fond", "txt"})
        if (auto* target = childByName(closer)) target->addListener(events::PointerUp, this, &optionClip::onClickBtn_Close);
    auto bind = [this](const char* button, void (optionClip::*handler)(TouchEvent&)) {
        if (auto* target = childByName(button)) target->addListener(events::Click, this, handler);
    };
    bind("languageFR_MainOnglets", &optionClip::onTapchangeLanguage);
    bind("languageEN_MainOnglets", &optionClip::onTapchangeLanguageEN);
    bind("languageDE_MainOnglets", &optionClip::onTapchangeLanguageDE);
    bind("languageES_MainOnglets", &optionClip::onTapchangeLanguageES);
    bind("languageIT_MainOnglets", &optionClip::onTapchangeLanguageIT);
    bind("languageJA_MainOnglets", &optionClip::onTapchangeLanguageJA);
    bind("languageKO_MainOnglets", &optionClip::onTapchangeLanguageKO);
    bind("languageZH_MainOnglets", &optionClip::onTapchangeLanguageZH);
    bind("parentsDoor", &optionClip::onClickParentsDoor);
}

void optionClip::onClickParentsDoor(TouchEvent&) {
    auto* root = dynamic_cast<engine::Container*>(parent());
    if (!root || !context()) return;
    // The cast gives null if the symbol is missing or is not a parentsGate, and the touch then
    // does nothing.
    auto gate = std::dynamic_pointer_cast<parentsGate>(context()->instantiateClass("parentsGate"));
    if (!gate) return;
    gate->open(*root, [this] { openParentsPlace(); });
}

// Runs later, as the gate's callback, so the parent is looked up and tested afresh.
void optionClip::openParentsPlace() {
    auto* root = dynamic_cast<engine::Container*>(parent());
    auto place = context()->instantiateClass("parentsPlace");
    if (!root || !place) return;
    root->addChild(place);
    // Runs the place's waiting first-frame cues at once.
    player()->drainCues();
}

void optionClip::onClickBtn_Close(TouchEvent&) {
    soundLumoV06::playonglets();
    optionClose();
    RefsX::optionBtn = false;
}

void optionClip::optionClose() {
    auto* root = dynamic_cast<engine::Clip*>(parent());
    if (!root) return;
    setY(parkedY);
    root->gotoAndStop("mainMenu");
}

// The language is set before the jump, because the menu marks the stories read in the current
// language as it is entered.
void optionClip::choose(const char* languageCode) {
    Languages::langueCourante = languageCode;
    optionClose();
}

void optionClip::onTapchangeLanguage(TouchEvent&) { choose("fr"); }
void optionClip::onTapchangeLanguageEN(TouchEvent&) { choose("en"); }
void optionClip::onTapchangeLanguageDE(TouchEvent&) { choose("de"); }
void optionClip::onTapchangeLanguageES(TouchEvent&) { choose("es"); }
void optionClip::onTapchangeLanguageIT(TouchEvent&) { choose("it"); }
void optionClip::onTapchangeLanguageJA(TouchEvent&) { choose("ja"); }
void optionClip::onTapchangeLanguageKO(TouchEvent&) { choose("ko"); }
// Codes must match the table in Languages.cpp exactly: "zh" alone would fall back to the English
// layer.
void optionClip::onTapchangeLanguageZH(TouchEvent&) { choose("zh-CN"); }

}  // namespace book
