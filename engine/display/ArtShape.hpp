/*
 * Adapts a shared, read-only vector drawing to the display object interface by forwarding bounds,
 * hit tests, painting and raster preparation to it. Without a drawing the bounds are empty, hits
 * fail and nothing is painted or prepared. markShown() returns true in either case, and asks for
 * the raster only when there is a drawing.
 */
#pragma once

#include <memory>

#include "engine/display/DisplayObject.hpp"
#include "engine/raster/VectorArt.hpp"

namespace engine {

// Shows an authored vector drawing.
class ArtShape : public DisplayObject {
public:
    explicit ArtShape(std::shared_ptr<const VectorArt> art) : art_(std::move(art)) {}

    const VectorArt* art() const { return art_.get(); }

    Rect contentBounds() const override { return art_ ? art_->bounds() : Rect{}; }
    bool hitContent(Point local) const override { return art_ && art_->contains(local); }
    void paintContent(cairo_t* cr, const Matrix& device, RasterBudget& budget) const override {
        if (art_) art_->paint(budget, cr, device);
    }
    bool prepareContent(const Matrix& device, RasterBudget& budget) const override {
        return art_ && art_->prepare(budget, device);
    }
    bool markShown(const Matrix& device, RasterBudget& budget) const override {
        if (art_) art_->raster(budget, device);
        return true;
    }

private:
    std::shared_ptr<const VectorArt> art_;
};

}  // namespace engine
