#include "book/services/Languages.hpp"

#include "engine/events/Event.hpp"

namespace book {

namespace {
constexpr std::array<std::string_view, 8> codes = {"fr", "en", "de", "es", "it", "ja", "ko", "zh-CN"};
constexpr int english = 1;
}  // namespace

void Languages::setUp(const std::string& deviceLanguage) {
    langueCourante = deviceLanguage;
}

int Languages::layerIndex(std::string_view languageCode) {
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == languageCode) return static_cast<int>(i);
    return english;
}

void Languages::moveLayers(engine::Container& screen, const std::string& label) {
    for (auto layer : layerNames)
        if (auto* text = screen.child<engine::Clip>(layer)) text->gotoAndStop(label);
}

void Languages::onCreated() {
    addListener(engine::events::EnterFrame, this, &Languages::OnEnterFrame);
    // Also once as soon as the screen around it is built, so that its first
    // frame never shows the eight layers at once.
    setCue(1, [this] { OnEnterFrame(); });
}

void Languages::OnEnterFrame() {
    auto* screen = parent();
    if (!screen) return;
    const int shown = layerIndex(langueCourante);
    for (size_t i = 0; i < layerNames.size(); ++i)
        if (auto* layer = screen->childByName(layerNames[i])) {
            layer->setVisible(static_cast<int>(i) == shown);
            // Text is read, not touched: what it is drawn over takes the touch.
            layer->setTouchEnabled(false);
        }
}

}  // namespace book
