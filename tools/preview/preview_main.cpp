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
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/display/Clip.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/timeline/ClassRegistry.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace {

using namespace engine;

const char* const kLayerNames[][3] = {
    {"fr", "text_fr", "texteFR"}, {"en", "text_en", "texteEN"}, {"de", "text_de", "texteDE"},
    {"es", "text_es", "texteES"}, {"it", "text_it", "texteIT"}, {"ja", "text_ja", "texteJA"},
    {"ko", "text_ko", "texteKO"}, {"zh", "text_zh", "texteZH"},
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

int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s LIBRARY_DIR OUT.png [--symbol ID] [--frame N|LABEL] [--lang CODE] [--play FRAMES] "
                 "[--from N|LABEL] [--at X Y] [--text-state LABEL] [--touch X Y]...\n",
                 self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage(argv[0]);
    std::string symbol, frame, lang = "en", state;
    bool playFrom = false;
    int play = 0;
    double x = 0, y = 0;
    std::vector<std::pair<double, double>> touches;
    for (int i = 3; i < argc; ++i) {
        std::string flag = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (flag == "--symbol") symbol = value();
        else if (flag == "--frame") frame = value();
        else if (flag == "--from") {
            frame = value();
            playFrom = true;
        }
        else if (flag == "--lang") lang = value();
        else if (flag == "--play") play = std::atoi(value().c_str());
        else if (flag == "--text-state") state = value();
        else if (flag == "--at") {
            x = std::atof(value().c_str());
            y = std::atof(value().c_str());
        } else if (flag == "--touch") {
            double tx = std::atof(value().c_str());
            double ty = std::atof(value().c_str());
            touches.emplace_back(tx, ty);
        } else return usage(argv[0]);
    }
    try {
        auto library = loadLibrary(argv[1]);
        ClassRegistry registry;
        auto context = std::make_shared<SymbolContext>(library, registry);
        headless::HeadlessOptions options;
        options.language = lang;
        headless::HeadlessBackend backend(options);
        auto& rt = backend.runtime();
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
        for (const auto& [tx, ty] : touches)
            std::printf("touch %g %g: %s\n", tx, ty, namePath(rt.input().targetAt({tx, ty})).c_str());
        if (!backend.screenshot(argv[2])) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
