#pragma once

#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/raster/RasterCache.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Path geometry in absolute coordinates; arcs and quadratic curves are
// turned into cubic curves when parsed.
struct PathCommand {
    enum class Op { Move, Line, Cubic, Close };
    Op op = Op::Move;
    Point p[3];  // Move/Line: p[0]; Cubic: control 1, control 2, end
};

struct GradientStop {
    double offset = 0;
    Color color;
    double opacity = 1;
};

struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;
    double opacity = 1;
    // Linear: from p0 to p1. Radial: centre p0, radius r (focus at the centre).
    Point p0, p1;
    double radius = 0;
    std::vector<GradientStop> stops;

    bool visible() const { return kind != Kind::None; }
};

struct VectorPath {
    std::vector<PathCommand> commands;
    Paint fill;
    Paint stroke;
    double strokeWidth = 1;
    bool evenOdd = false;
    enum class Cap { Butt, Round, Square } cap = Cap::Round;
    enum class Join { Miter, Round, Bevel } join = Join::Round;
    Rect bounds;  // of the geometry, stroke included
};

// An authored drawing: paths painted in order. Immutable once loaded and
// shared by every instance of its symbol; it keeps a few rasters of itself
// at the scales it is shown at, so a frame blits instead of filling paths.
class VectorArt {
public:
    explicit VectorArt(std::vector<VectorPath> paths);

    const std::vector<VectorPath>& paths() const { return paths_; }
    const Rect& bounds() const { return bounds_; }
    // A box of local space the drawing paints wholly opaque (its largest
    // rectangle filled with an opaque paint); empty when it has none.
    const Rect& opaqueBox() const { return opaque_; }
    // Inside a filled area or on a stroke of any path.
    bool contains(Point local) const;

    // Paints the paths directly with cairo (no cache).
    void paintPaths(cairo_t* cr) const;
    // Paints through the raster cache, under `budget`: `device` maps local
    // coordinates to pixels.
    void paint(RasterBudget& budget, cairo_t* cr, const Matrix& device) const;
    // The cached raster for `device` and its place; empty when the drawing
    // is painted directly instead.
    PlacedRaster raster(RasterBudget& budget, const Matrix& device) const;
    // A raster of exactly this pose is kept (RasterCache::holds).
    bool holdsRaster(const Matrix& device) const { return cache_.holds(device); }
    // Last shown at this pose mapped from another raster (RasterCache::showsMapped).
    bool showsMapped(const Matrix& device) const { return cache_.showsMapped(device); }
    // Draws the raster for `device` ahead of its first showing (RasterCache::prepare).
    bool prepare(RasterBudget& budget, const Matrix& device, AheadOf likelihood = AheadOf::Guess) const;

private:
    std::vector<VectorPath> paths_;
    Rect bounds_;
    Rect opaque_;
    // Room for the poses of a looping animation shared by many instances;
    // the paths only read themselves, so large rasters are drawn in bands.
    mutable RasterCache cache_{32, true};
};

// Adds a path's commands to cairo's current path.
void appendPath(cairo_t* cr, const std::vector<PathCommand>& commands);

}  // namespace engine
