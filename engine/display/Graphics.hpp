#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/render/GrowingRaster.hpp"

typedef struct _cairo cairo_t;

namespace engine {

// Drawing commands for code: lines of a width and colour, filled circles,
// rectangles and polygons, in the order given.
//
// A drawing that only grows (a trail of discs, pencil strokes) costs the
// same to show whatever its size: what is added since the last frame is
// painted onto a kept raster, and the raster is blitted.
class Graphics {
public:
    // Lines drawn by lineTo from now on; width 0 turns them off.
    void lineStyle(double width, Color color, double alpha = 1);
    void beginFill(Color color, double alpha = 1);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawCircle(double x, double y, double radius);
    void drawRect(double x, double y, double width, double height);
    void clear();

    struct Primitive {
        enum class Kind { Segment, Circle, Rect, Polygon } kind;
        Color color;
        double alpha = 1;
        double width = 0;     // segments: line width
        Point a, b;           // segment ends; circle centre (a) and radius (b.x); rect corner and size
        std::vector<Point> points;  // polygons
        Rect bounds;
    };

    const std::vector<Primitive>& primitives() const { return primitives_; }
    size_t size() const { return primitives_.size(); }
    // Changes whenever the drawing does.
    std::uint64_t version() const { return version_; }
    const Rect& bounds() const { return bounds_; }
    bool contains(Point local) const;

    void paint(cairo_t* cr, const Matrix& device) const;
    // The kept raster for `device` and the device pixel it goes to (see GrowingRaster::raster).
    cairo_surface_t* raster(const Matrix& device, int& x, int& y) const;
    static void paintPrimitive(cairo_t* cr, const Primitive& p);

private:
    struct Fill {
        Color color;
        double alpha;
        std::vector<Point> points;
    };
    void push(Primitive p);
    void closeFill();

    std::vector<Primitive> primitives_;
    Rect bounds_;
    double lineWidth_ = 0;
    Color lineColor_;
    double lineAlpha_ = 1;
    Point pen_;
    std::optional<Fill> fill_;
    mutable GrowingRaster raster_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
