// Renders authored content to a PNG so it can be looked at without the
// book's code: a symbol (or the library's root) shown at a frame, after some
// frames of play, with one language's text layers visible.
//
//   lumobook-preview LIBRARY_DIR OUT.png [--symbol ID] [--frame N|LABEL]
//       [--from N|LABEL] [--lang CODE] [--play FRAMES] [--at X Y] [--text-state LABEL]
//       [--touch X Y]...
//
// Without --symbol the root is shown. --frame stops the symbol there, --from
// plays it from there (without either it plays from frame 1). --text-state
// moves every text layer to a label, as a page does when it starts.
// --touch prints the instance names from the stage down to what a touch at
// that stage point would reach, to check touch areas.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "support/CommandLine.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/timeline/ClassRegistry.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace {

using namespace engine;

const char* const kLayerNames[][3] = {
    {"fr", "text_fr", "texteFR"}, {"en", "text_en", "texteEN"}, {"de", "text_de", "texteDE"},
    {"es", "text_es", "texteES"}, {"it", "text_it", "texteIT"}, {"ja", "text_ja", "texteJA"},
    {"ko", "text_ko", "texteKO"}, {"zh-CN", "text_zh", "texteZH"},
};

bool isTextLayer(const std::string& name) {
    for (const auto& row : kLayerNames)
        if (name == row[1] || name == row[2]) return true;
    return false;
}

// What the book's language element does each frame, done here for every
// text layer of the tree; and the page's move of its layers to a state.
void showLanguage(DisplayObject& o, const std::string& lang, const std::string& state) {
    for (const auto& row : kLayerNames)
        if (o.name() == row[1] || o.name() == row[2]) o.setVisible(lang == row[0]);
    if (!state.empty() && isTextLayer(o.name()))
        if (auto* clip = dynamic_cast<Clip*>(&o); clip && clip->frameOfLabel(state)) clip->gotoAndStop(state);
    if (!o.isContainer()) return;
    for (const auto& child : static_cast<Container&>(o).children()) showLanguage(*child, lang, state);
}

std::string namePath(DisplayObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = (o->name().empty() ? std::string("(unnamed)") : o->name()) + (path.empty() ? "" : " > ") + path;
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    std::string libraryDir, outPng, symbol, frame, from, lang = "en", state;
    int play = 0;
    std::vector<double> at;
    std::vector<std::vector<double>> touchPoints;
    cli::CommandLine command("lumobook-preview", "Renders authored content to a PNG without the book's code.");
    command.add_option("library", libraryDir, "The content library's folder")->option_text("LIBRARY_DIR")->required();
    command.add_option("out", outPng, "The picture to write")->option_text("OUT.png")->required();
    command.add_option("--symbol", symbol, "The symbol to show (default: the library's root)")->option_text("ID");
    auto* frameOption = command.add_option("--frame", frame, "Stop the symbol at a frame")->option_text("N|LABEL");
    command.add_option("--from", from, "Play the symbol from a frame")->option_text("N|LABEL")->excludes(frameOption);
    command.add_option("--lang", lang, "The language of the text layers (default en)")->option_text("CODE");
    command.add_option("--play", play, "Frames to play before the picture")->option_text("FRAMES");
    command.add_option("--at", at, "Where the symbol stands on the stage")->option_text("X Y")->expected(2);
    command.add_option("--text-state", state, "Move every text layer to a label")->option_text("LABEL");
    command.add_option("--touch", touchPoints, "Print what a touch at a stage point reaches")
        ->option_text("X Y")
        ->expected(2)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    if (auto status = command.read(argc, argv)) return *status;
    if (std::none_of(std::begin(kLayerNames), std::end(kLayerNames), [&](const auto& row) { return lang == row[0]; }))
        return command.mistake("no language \"" + lang + "\" (fr, en, de, es, it, ja, ko or zh-CN)");
    bool playFrom = !from.empty();
    if (playFrom) frame = from;
    double x = at.size() == 2 ? at[0] : 0, y = at.size() == 2 ? at[1] : 0;
    try {
        auto library = loadLibrary(libraryDir);
        ClassRegistry registry;
        headless::HeadlessOptions options;
        options.language = lang;
        headless::HeadlessBackend backend(options);
        auto& rt = backend.runtime();
        auto context = std::make_shared<SymbolContext>(library, registry, &rt);
        auto object = context->instantiate(symbol.empty() ? library->rootSymbol() : symbol);
        if (!object) {
            std::fprintf(stderr, "no symbol \"%s\"\n", symbol.c_str());
            return 1;
        }
        object->setPosition({x, y});
        rt.stage().addChild(object);
        if (auto* clip = dynamic_cast<Clip*>(object.get()); clip && !frame.empty()) {
            char* end = nullptr;
            long n = std::strtol(frame.c_str(), &end, 10);
            bool number = end && *end == '\0';
            if (playFrom && number) clip->gotoAndPlay(static_cast<int>(n));
            else if (playFrom) clip->gotoAndPlay(frame);
            else if (number) clip->gotoAndStop(static_cast<int>(n));
            else clip->gotoAndStop(frame);
        }
        rt.drainCues();
        for (int i = 0; i <= play; ++i) {
            showLanguage(rt.stage(), lang, state);
            backend.advanceFrames(1);
        }
        showLanguage(rt.stage(), lang, state);
        for (const auto& point : touchPoints)
            std::printf("touch %g %g: %s\n", point[0], point[1], namePath(rt.input().targetAt({point[0], point[1]})).c_str());
        if (!backend.screenshot(outPng)) {
            std::fprintf(stderr, "cannot write %s\n", outPng.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
