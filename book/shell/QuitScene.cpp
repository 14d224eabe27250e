/*
 * Shows the one question layer that matches the device's language and answers a tap on "no" with
 * an animation and a sound. Nothing here leaves the book or removes the question.
 */
#include "book/shell/QuitScene.hpp"

#include <array>

#include "book/services/Languages.hpp"
#include "book/shell/soundLumo.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

namespace {
// Same order as the codes behind Languages::layerIndex, whose result is used as the index: "ja"
// gives 5, texteJA.
constexpr std::array<const char*, 8> questionLayers = {"texteFR", "texteEN", "texteDE", "texteES",
                                                       "texteIT", "texteJA", "texteKO", "texteZH"};
}

void QuitScene::onCreated() {
    setCue(1, [this] { start(); });
}

void QuitScene::start() {
    stop();
    std::string device;
    if (auto* p = player()) device = p->platform().device->languageCode();
    // A code outside that table, such as "pt", gives 1, so texteEN shows.
    const int shown = Languages::layerIndex(device);
    for (size_t i = 0; i < questionLayers.size(); ++i)
        if (auto* layer = childByName(questionLayers[i])) layer->setVisible(static_cast<int>(i) == shown);
    if (auto* no = childByName("ACTnon")) no->addListener(engine::events::TouchTap, this, &QuitScene::onTapNon);
}

void QuitScene::onTapNon(engine::TouchEvent&) {
    if (auto* answer = child<engine::Clip>("non")) answer->gotoAndPlay(2);
    soundLumo::playonglets();
}

}  // namespace book
