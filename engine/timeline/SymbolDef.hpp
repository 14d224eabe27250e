#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"

namespace engine {

class VectorArt;

// One keyframe of a layer: what the layer shows from `frame` on. A keyframe
// with an empty symbol clears the layer.
struct Keyframe {
    int frame = 1;
    std::string symbol;
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<Color> tint;
    // Interpolate the transform towards the next keyframe of the same span.
    bool tween = false;
    // Instance name of a sibling that masks this instance.
    std::string mask;
};

// A run of frames on one layer showing one instance: entering the span makes
// a fresh instance, leaving it discards the instance.
struct Span {
    int first = 1;
    int last = 1;
    std::vector<Keyframe> keys;
};

struct LayerDef {
    std::string name;
    std::vector<Span> spans;

    const Span* spanAt(int frame) const;
};

struct TextDef {
    std::string stringKey;   // row of the translation tables
    std::string language;    // column of the translation tables
    std::string font = "sans";
    double size = 32;
    bool bold = false;
    Color color{0x000000};
    std::string align = "left";  // left, center, right
    double width = 400;          // wrapping width; lines are aligned inside [0, width]
    double lineSpacing = 1.0;
    double height = 0;           // above 0, the lines stand centred in [0, height]
};

struct SymbolDef {
    enum class Kind { Clip, Art, Text };

    std::string id;
    Kind kind = Kind::Clip;
    std::string className;  // C++ class to instantiate, if registered
    std::string baseClass;  // used when className has no registered class
    int frameCount = 1;
    std::map<std::string, int> labels;
    std::vector<int> stopFrames;  // the timeline stops on entering these frames
    std::vector<LayerDef> layers;
    std::shared_ptr<const VectorArt> art;
    std::optional<TextDef> text;
    std::string sourceFile;
    std::string sourcePlace;  // JSON pointer of the symbol in sourceFile

    bool stopsAt(int frame) const;
    // The label of `frame`, or of the nearest labelled frame before it.
    std::string labelAtOrBefore(int frame) const;
    std::string labelAt(int frame) const;
    int frameOf(const std::string& label) const;
};

}  // namespace engine
