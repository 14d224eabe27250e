#pragma once

#include <memory>

#include "engine/display/DisplayObject.hpp"
#include "engine/raster/BitmapData.hpp"

namespace engine {

// Shows a picture at its own size, its top-left corner at the origin.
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
};

}  // namespace engine
