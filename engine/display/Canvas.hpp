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
    // How many pixels the picture keeps, whatever has been painted.
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }

    // The box of what has been painted, inside the area.
    Rect contentBounds() const override { return painted_; }
    bool hitContent(Point local) const override;
    void paintContent(cairo_t* cr, const Matrix& device) const override;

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
};

}  // namespace engine
