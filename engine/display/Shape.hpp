/*
 * Puts a Graphics drawing on the display list: code draws through graphics(), and bounds, hits and
 * painting are answered from that same object, so they follow each change without further calls.
 */
#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Graphics.hpp"

namespace engine {

// A display object that code draws into.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(Point local) const override { return graphics_.contains(local); }
    void paintContent(cairo_t* cr, const Matrix& device, RasterBudget&) const override { graphics_.paint(cr, device); }

private:
    Graphics graphics_;
};

}  // namespace engine
