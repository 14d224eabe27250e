#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/raster/RasterCache.hpp"

namespace engine {

class DebugLog;

struct TextStyle {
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

// Text shaped and drawn with pango, so every script shows with a font that
// has its glyphs. The language code picks the right forms for Han text.
class TextField : public DisplayObject {
public:
    TextField() = default;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    const std::string& language() const { return language_; }
    void setLanguage(std::string code);
    // Where a text no installed font can show is told, once a font and
    // language for the whole process; given at start.
    static void reportFontsTo(const std::shared_ptr<DebugLog>& log);

    Rect contentBounds() const override;
    bool hitContent(Point local) const override { return contentBounds().contains(local); }
    void paintContent(cairo_t* cr, const Matrix& device, RasterBudget& budget) const override;
    bool interactive() const override { return true; }
    // A raster of the text at exactly this pose is kept (RasterCache::holds).
    bool holdsRaster(const Matrix& device) const { return cache_.holds(device); }

private:
    void measure() const;
    // Lays the text out and measures it; draws it into `cr` unless null.
    void layoutInto(cairo_t* cr) const;

    std::string text_;
    TextStyle style_;
    std::string language_;
    mutable bool measured_ = false;
    mutable Rect bounds_;
    mutable RasterCache cache_{2};
};

}  // namespace engine
