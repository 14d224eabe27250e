#pragma once

#include <memory>

#include <cstdint>

#include "engine/display/DisplayObject.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/raster/RasterCache.hpp"

namespace engine {

// Shows a picture at its own size, its top-left corner at the origin. A
// picture shown scaled (a snapshot's preview) is filtered once into a kept
// raster, not again every frame.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr) : data_(std::move(data)) {}

    const std::shared_ptr<BitmapData>& data() const { return data_; }
    bool smoothing = true;

    Rect contentBounds() const override {
        return data_ ? Rect::of(0, 0, data_->width(), data_->height()) : Rect{};
    }
    bool hitContent(Point local) const override { return contentBounds().contains(local); }
    void paintContent(cairo_t* cr, const Matrix& device, RasterBudget&) const override;

private:
    std::shared_ptr<BitmapData> data_;
    mutable RasterCache cache_{3, true};
    mutable std::uint64_t cachedVersion_ = 0;
    mutable bool cachedSmoothing_ = true;
};

}  // namespace engine
