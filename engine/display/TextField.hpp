#pragma once

#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/raster/RasterCache.hpp"
#include "engine/text/TextStyle.hpp"

namespace engine {

class DebugLog;

// Text shaped and drawn by the build's text engine (TextLayout), so every
// script shows with a font that has its glyphs.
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
    bool markShown(const Matrix& device, RasterBudget& budget) const override;
    // The raster the text is painted from at this pose (RasterCache::raster).
    PlacedRaster raster(const Matrix& device, RasterBudget& budget) const;
    bool interactive() const override { return true; }
    // A raster of the text at exactly this pose is kept (RasterCache::holds).
    bool holdsRaster(const Matrix& device) const { return cache_.holds(device); }
    // Last shown at this pose mapped from another raster (RasterCache::showsMapped).
    bool showsMapped(const Matrix& device) const { return cache_.showsMapped(device); }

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
