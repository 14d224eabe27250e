#pragma once

#include <string>

#include "engine/core/Color.hpp"

namespace engine {

struct TextStyle {
    // Families by preference, comma-separated: "Comic Neue, Noto Sans CJK JP".
    std::string font = "sans";
    double size = 32;
    bool bold = false;
    Color color{0x000000};
    std::string align = "left";  // left, center, right
    double width = 400;          // lines wrap at this width and align inside it
    double lineSpacing = 1.0;
    // Above 0, the height of the box the lines stand centred in, top to
    // bottom; at 0 the first line's top is the field's top.
    double height = 0;
};

}  // namespace engine
