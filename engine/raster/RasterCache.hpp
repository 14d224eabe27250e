#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/raster/RasterBudget.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace engine {

// How sure drawing ahead is that a raster will show. A guess (the next
// frames of a timeline, a hidden pose) pushes out only rasters no frame has
// shown for a while; a raster of what the book expects next (the menu from
// a story's last page) also pushes out guesses that never showed, and no
// guess pushes it out while it is still expected.
enum class AheadOf { Guess, Expected };

// A kept raster and where it goes: `place` maps its pixels to device pixels.
// Mostly a whole-pixel offset (a blit); under a transform being animated,
// any affine map, sampled smoothly.
struct PlacedRaster {
    cairo_surface_t* surface = nullptr;
    Matrix place;
    // Soft all over (isSoft): mapped, it is sampled at the nearest pixel,
    // at half the cost of smooth sampling and with no difference to see.
    bool soft = false;

    explicit operator bool() const { return surface != nullptr; }
    bool aligned() const;
    // A new source pattern of the raster at its place (for a context whose
    // matrix is the identity); the caller destroys it.
    cairo_pattern_t* pattern() const;
    // The device pixels it covers.
    Rect deviceBox() const;
};

// Rasters of one drawing at the scales and rotations it is shown at. A
// drawing that only moves is blitted at whole-pixel offsets. A new pose of
// a drawing that is not being animated (nor was a moment ago) is drawn
// exactly. A pose of one that is (a new pose every frame: a tween, a shake,
// a looping animation) is not: a kept raster of at least its resolution and at most a little
// more is mapped onto it, or one drawn for the band of scales it falls in.
// A pose held for a few frames is drawn exactly, unless that would push
// out the raster that serves it. When a raster must go, one used only once goes before one
// that keeps coming back (the poses of a looping animation), and then the
// one unused for longest.
class RasterCache {
public:
    using Draw = std::function<void(cairo_t*)>;

    // At most `capacity` rasters, and beyond three no more than a budget of
    // pixels; all caches painted under one RasterBudget keep no more than it
    // allows together.
    // `inBands`: the drawing may be drawn on several threads at once, and
    // a large raster of it is (BandPainter).
    explicit RasterCache(size_t capacity = 3, bool inBands = false);
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Paints the drawing onto `cr` (whose matrix is the identity, in device
    // pixels). `draw` paints in local coordinates; `bounds` is its local box.
    void paint(RasterBudget& budget, cairo_t* cr, const Matrix& device, const Rect& bounds, const Draw& draw);
    // The raster for `device`, drawn if need be; empty when there is none for
    // it (nothing drawn, or too big to keep), so the drawing is painted
    // directly instead. While the budget gathers (RasterBudget::gathering),
    // a raster the frame lacks of a drawing that may be drawn on several
    // threads at once is only begun, for the batch to draw: the raster
    // returned is not to be painted before the batch is drawn.
    PlacedRaster raster(RasterBudget& budget, const Matrix& device, const Rect& bounds, const Draw& draw);
    void clear();
    // True when a raster of exactly this pose is kept (nothing is drawn or
    // counted as used): the drawing shows from it, not mapped from another.
    bool holds(const Matrix& device) const;
    // True when the drawing was last shown at this pose mapped from a raster
    // of another, having none of its own. A pose whose raster was pushed out
    // shows the same pixels drawn again: only a mapped pose differs.
    bool showsMapped(const Matrix& device) const;
    // Draws the raster for `device` ahead of its first showing, when there
    // is none for it yet and room for it, made if need be by dropping
    // rasters no frame has shown for a while (AheadOf); true when it began
    // one. It is drawn on a spare thread (WorkerPool) while the caller goes
    // on; a frame that shows it before it is done finishes it, or waits for
    // the thread drawing it.
    bool prepare(RasterBudget& budget, const Matrix& device, const Rect& bounds, const Draw& draw,
                 AheadOf likelihood = AheadOf::Guess);

private:
    friend class RasterBudget;
    struct Ahead;
    struct Entry {
        Matrix linear;
        cairo_surface_t* surface = nullptr;
        int originX = 0, originY = 0;
        long pixels = 0;
        unsigned long lastUse = 0;
        unsigned long lastFrame = 0;  // the last frame it was shown in
        unsigned long expectedFrame = 0;  // the last frame it was drawn ahead as expected
        unsigned long uses = 0;
        int soft = -1;  // whether isSoft, once it is mapped
        std::shared_ptr<Ahead> ahead;  // while it is being drawn ahead
    };
    // A pose asked for lately that had no raster of its own.
    struct Sighting {
        Matrix linear;
        unsigned long frame = 0;  // the last one it was asked for in
        int frames = 0;           // frames in a row it was asked for
        bool mapped = false;      // shown mapped from another raster
    };
    // Keeps its rasters under `budget` from now on: those kept under
    // another one are dropped.
    void under(RasterBudget& budget);
    // Drops every raster without counting them off: the budget is going.
    void letGo();
    // Now: on the calling thread; Ahead: on the thread for work ahead, while
    // the caller goes on; Gathered: by the frame's batch, before it paints.
    enum class When { Now, Ahead, Gathered };
    // A new raster.
    Entry* draw(const Matrix& linear, const Rect& box, const Draw& draw, When when);
    // How a raster the frame lacks is drawn: with its batch while it gathers.
    When drawnWhen() const;
    // The frame's batch draws the raster (its job is not taken yet).
    void gather(const Entry& e);
    // The raster is drawn, by the caller if no thread has begun it.
    void finish(Entry& e);
    // Nobody draws the raster any more (it is being dropped).
    static void abandon(Entry& e);
    // The raster kept for exactly this pose, if any.
    Entry* entryFor(const Matrix& linear);
    // Marks a raster used now.
    void stamp(Entry& e);
    unsigned long frameNow() const;
    bool hasRoomFor(long pixels) const;
    bool stillPose(const Matrix& linear);
    // Counts a frame with a pose that had no raster of its own; true when
    // the frame before had one too: the drawing is being animated.
    bool animated();
    // A kept raster that `linear` can be mapped from without enlarging it.
    Entry* servingRaster(const Matrix& linear);
    // A new raster for the band of scales `linear` falls in.
    Entry* bandRaster(const Matrix& linear, const Rect& bounds, const Draw& draw);
    void makeRoom(long pixels);
    // Who makes room: a frame pushes out any raster it has not shown
    // itself, the unused longest first (rasters drawn ahead among them);
    // drawing ahead, what AheadOf says.
    enum class RoomFor { Frame, Guess, Expected };
    // Drops rasters in any cache under the budget, the unused longest first,
    // until `pixels` more fit in `share` of it; false when they do not.
    bool makeRoomUnder(double share, long pixels, RoomFor whom = RoomFor::Frame);
    void dropEntry(std::vector<Entry>::iterator victim);

    RasterBudget* budget_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Sighting> sightings_;
    size_t capacity_;
    bool inBands_;
    long pixels_ = 0;
    unsigned long lastMissFrame_ = 0;
    bool mappedOnce_ = false;
    unsigned long lastMappedFrame_ = 0;  // the last frame a pose was mapped in
    int missedFrames_ = 0;
};

}  // namespace engine
