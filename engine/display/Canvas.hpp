#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/DisplayObject.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A picture that code paints into over a fixed area. Each disc or rectangle
// goes straight into its pixels and nothing else is kept, so however much is
// painted the picture takes the same memory and costs the same to show.
class Canvas : public DisplayObject {
public:
    // `area` in local coordinates; `pixelsPerUnit` sets how finely it is kept.
    explicit Canvas(Rect area, double pixelsPerUnit = 1);
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void beginFill(Color color, double alpha = 1);
    // Paint outside the area is lost.
    void drawCircle(double x, double y, double radius);
    void drawRect(double x, double y, double width, double height);
    void clear();

    const Rect& area() const { return area_; }
    // Counts every change of the pixels.
    unsigned long version() const { return version_; }
    // How many pixels the picture keeps, whatever has been painted.
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }

    // The box of what has been painted, inside the area.
    Rect contentBounds() const override { return painted_; }
    bool hitContent(Point local) const override;
    void paintContent(cairo_t* cr, const Matrix& device, RasterBudget&) const override;
    // The pixels themselves and the device pixel they go to, when `device`
    // maps them one to one onto whole device pixels; else nullptr.
    cairo_surface_t* raster(const Matrix& device, int& x, int& y) const;

    // A source drawing seen through this canvas's paint over a device box:
    // kept, and made again only when the paint, the source or the box
    // changes, so an unchanged trail over an unchanged drawing is one blit.
    // `source` at (sx, sy), this canvas's raster at (mx, my), the box is x, y, w, h.
    struct Masking {
        const void* source = nullptr;
        int sx = 0, sy = 0, mx = 0, my = 0;
        int box[4] = {0, 0, 0, 0};
        bool operator==(const Masking&) const = default;
    };
    cairo_surface_t* masked(cairo_surface_t* source, const Masking& how) const;

private:
    // A context on the pixels in local units, the fill colour set.
    cairo_t* context() const;
    void painted(Rect r);

    Rect area_;
    double scale_;
    int width_;
    int height_;
    cairo_surface_t* surface_;
    Color color_;
    double alpha_ = 1;
    Rect painted_;
    unsigned long version_ = 0;
    mutable cairo_surface_t* masked_ = nullptr;
    mutable Masking maskedHow_;
    mutable unsigned long maskedVersion_ = 0;
};

}  // namespace engine
