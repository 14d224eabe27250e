#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/raster/GrowingRaster.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Drawing commands for code: lines of a width and colour, filled circles,
// rectangles and polygons, in the order given.
//
// A drawing that only grows (a trail of discs, pencil strokes) costs the
// same to show whatever its size: what is added since the last frame is
// painted onto a kept raster, and the raster is blitted.
//
// Nor does it cost more memory the longer it grows: once `keptPrimitives`
// have piled up they are painted into a picture of the drawing in its own
// coordinates (at the largest scale it has been shown at, up to 2) and
// dropped; only the picture and the primitives since are kept.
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

    static constexpr size_t keptPrimitives = 512;

    Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The primitives not yet painted into the kept picture.
    const std::vector<Primitive>& primitives() const { return primitives_; }
    size_t size() const { return primitives_.size(); }
    // Changes whenever the drawing does.
    std::uint64_t version() const { return version_; }
    // The local box of what was added since `version`, when the drawing has
    // only grown since then; nothing when it was cleared meanwhile or the
    // change is too far back to tell.
    std::optional<Rect> grownSince(std::uint64_t version) const;
    bool hasKeptPicture() const { return kept_ != nullptr; }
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
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const;
    };
    void push(Primitive p);
    void closeFill();
    void keepAsPicture();
    void noteGrowth(const Rect& added);
    void paintKept(cairo_t* cr) const;
    // What the raster paints: the kept picture (item 0, when there is one),
    // then the primitives.
    size_t items() const { return primitives_.size() + (kept_ ? 1 : 0); }
    Rect itemBounds(size_t i) const;
    void drawItems(cairo_t* cr, size_t first, size_t last) const;
    void noteScale(const Matrix& device) const;

    std::vector<Primitive> primitives_;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> kept_;
    Rect keptArea_;          // local box the kept picture covers
    double keptScale_ = 1;   // its pixels per local unit
    mutable double shownScale_ = 1;
    Rect bounds_;
    double lineWidth_ = 0;
    Color lineColor_;
    double lineAlpha_ = 1;
    Point pen_;
    std::optional<Fill> fill_;
    mutable GrowingRaster raster_;
    std::uint64_t version_ = 0;
    std::uint64_t clearedAt_ = 0;
    // The boxes of the latest additions, the newest last, for grownSince.
    std::deque<std::pair<std::uint64_t, Rect>> recent_;
};

}  // namespace engine
