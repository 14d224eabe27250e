#include "engine/display/TextField.hpp"

#include <cairo.h>

#include <set>
#include <string>

#include "engine/core/Printable.hpp"
#include "engine/services/Platform.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine {

namespace {
std::weak_ptr<DebugLog> fontLog;  // weakly: silent once its platform is gone

// Text that no installed font can show is drawn blank, or as boxes: the
// debug log says so, once for each font and language.
void reportUnshownCharacters(int unknown, const TextStyle& style, const std::string& language) {
    if (unknown == 0) return;
    static std::set<std::string> reported;
    if (!reported.insert(style.font + "\n" + language).second) return;
    if (auto log = fontLog.lock())
        log->line(printable("no installed font can show " + std::to_string(unknown) + " character(s) of a text in \"" +
                     style.font + "\" (language \"" + language + "\"): they are drawn blank"));
}

// A font file damaged after it was installed is still offered by the font
// cache, and draws nothing or boxes: the debug log names the file, once.
void reportDamagedFonts(const std::vector<TextLayout::DamagedFont>& damaged) {
    static std::set<std::string> reported;
    for (const auto& font : damaged) {
        if (!reported.insert(font.file).second) continue;
        if (auto log = fontLog.lock())
            log->line(printable("the font file " + font.file + " cannot be drawn (" + font.why +
                                "): its text shows blank or as boxes"));
    }
}

}  // namespace

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    measured_ = false;
    cache_.clear();
}

void TextField::setStyle(TextStyle style) {
    style_ = std::move(style);
    measured_ = false;
    cache_.clear();
}

void TextField::reportFontsTo(const std::shared_ptr<DebugLog>& log) { fontLog = log; }

void TextField::setLanguage(std::string code) {
    language_ = std::move(code);
    measured_ = false;
    cache_.clear();
}

void TextField::layoutInto(cairo_t* cr) const {
    std::unique_ptr<TextLayout> layout = layOutText(text_, style_, language_);
    const double linesHeight = layout->height();
    // Centred by the lines' logical height, from the first line's ascent to
    // the last one's descent: each face's ascent and descent frame its
    // letters about evenly, so a Japanese face whose line is a bare em and a
    // Latin one with a roomier line both sit in the middle, and a line does
    // not move with the letters it happens to hold.
    const double top = style_.height > 0 ? (style_.height - linesHeight) / 2 : 0;
    bounds_ = text_.empty() ? Rect{} : Rect::of(0, top, style_.width, linesHeight);
    reportUnshownCharacters(layout->unknownGlyphs(), style_, language_);
    reportDamagedFonts(layout->damagedFonts());
    measured_ = true;
    if (cr) {
        cairo_set_source_rgb(cr, style_.color.red(), style_.color.green(), style_.color.blue());
        // As outlines under the target's matrix, so the letters stretch with it.
        layout->addOutlines(cr, top);
        cairo_fill(cr);
    }
}

void TextField::measure() const {
    if (!measured_) layoutInto(nullptr);
}

Rect TextField::contentBounds() const {
    measure();
    return bounds_;
}

void TextField::paintContent(cairo_t* cr, const Matrix& device, RasterBudget& budget) const {
    if (text_.empty()) return;
    measure();
    cache_.paint(budget, cr, device, bounds_, [this](cairo_t* c) { layoutInto(c); });
}

bool TextField::markShown(const Matrix& device, RasterBudget& budget) const {
    raster(device, budget);
    return true;
}

PlacedRaster TextField::raster(const Matrix& device, RasterBudget& budget) const {
    if (text_.empty()) return {};
    measure();
    return cache_.raster(budget, device, bounds_, [this](cairo_t* c) { layoutInto(c); });
}

}  // namespace engine
