#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/timeline/Clip.hpp"

namespace book {

// Placed beside a screen's eight text layers; on every displayed frame it
// shows the layer of the current language and hides the other seven. Text
// takes no touches.
class Languages : public engine::Clip {
public:
    // The reader's language: the device's at start, then the options' choice.
    static inline std::string langueCourante;

    // The layer names, in the order every text move follows.
    static constexpr std::array<std::string_view, 8> layerNames = {
        "text_fr", "text_en", "text_de", "text_es", "text_it", "text_ja", "text_ko", "text_zh"};

    // Sets langueCourante from the device, as each start of the book does.
    static void setUp(const std::string& deviceLanguage);
    // Index into layerNames for a language code: exact match, English otherwise.
    static int layerIndex(std::string_view languageCode);
    // Moves a screen's eight layers to one text state, fr first.
    static void moveLayers(engine::Container& screen, const std::string& label);

    void onCreated() override;

private:
    void OnEnterFrame();
};

}  // namespace book
