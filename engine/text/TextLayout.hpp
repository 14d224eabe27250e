#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextStyle.hpp"

namespace engine {

// A text broken into lines and shaped, in the units of the field that shows
// it. The build picks the engine behind it: pango on the desktop, harfbuzz
// with the book's own fonts in the browser (docs/web.md).
//
//     auto layout = layOutText("Bonjour !", style, "fr");
//     layout->addOutlines(cr, 0);
//     cairo_fill(cr);
class TextLayout {
public:
    virtual ~TextLayout() = default;
    // From the first line's ascent to the last one's descent.
    virtual double height() const = 0;
    // Characters no font at hand has a glyph for: they are left blank.
    virtual int unknownGlyphs() const = 0;
    // Fonts the layout took that cannot be drawn (a file damaged after it
    // was installed), by file, with why.
    struct DamagedFont {
        std::string file;
        std::string why;
    };
    virtual std::vector<DamagedFont> damagedFonts() const = 0;
    // Adds the letters' outlines to the current path, the top of the first
    // line at `top`.
    virtual void addOutlines(cairo_t* cr, double top) const = 0;
};

// The language code picks the right forms for Han text.
std::unique_ptr<TextLayout> layOutText(const std::string& text, const TextStyle& style, const std::string& language);

}  // namespace engine
