/*
 * Keeps rasters of one drawing, keyed by the linear part of its matrix, and blits them at whole
 * pixels. `paint` asks `raster` for a surface, which finds an entry or makes room and draws one;
 * without a surface the drawing is painted directly. Two limits apply: `makeRoom` works within one
 * cache, `makeRoomEverywhere` across the caches in the shared registry. `pixels_` and the
 * registry's total must move together whenever an entry comes or goes.
 */
#include "engine/render/RasterCache.hpp"

#include <cairo.h>

#include <cmath>
#include <mutex>
#include <set>

namespace engine {

namespace {
constexpr double kMaxPixels = 4096.0 * 4096.0;
// Pixels one drawing may keep in more than its first three rasters.
constexpr long kPixelBudget = 512L * 512L;
// Pixels all drawings together may keep: a book has many full-screen
// backgrounds, and those of pages left behind must not pile up.
constexpr long kTotalBudget = 12L * 1024L * 1024L;

// Every cache, so that the one raster unused for longest anywhere goes first
// when the drawings together hold too much.
struct Registry {
    std::mutex mutex;
    std::set<RasterCache*> caches;
    long pixels = 0;
    unsigned long clock = 0;
};

Registry& registry() {
    // Built on first use, by the constructor of the first cache, so it also outlives caches with
    // static lifetime.
    static Registry r;
    return r;
}
}  // namespace

RasterCache::RasterCache(size_t capacity) : capacity_(capacity) {
    std::lock_guard lock(registry().mutex);
    registry().caches.insert(this);
}

RasterCache::~RasterCache() {
    // `clear` takes the registry's mutex itself, and that mutex is not recursive, so this must
    // come before the lock below.
    clear();
    std::lock_guard lock(registry().mutex);
    registry().caches.erase(this);
}

void RasterCache::clear() {
    for (auto& e : entries_) cairo_surface_destroy(e.surface);
    entries_.clear();
    std::lock_guard lock(registry().mutex);
    registry().pixels -= pixels_;
    pixels_ = 0;
}

// The caller must hold the registry's mutex. Erasing invalidates iterators into `entries_`, so
// both callers search afresh for the next victim.
void RasterCache::dropEntry(std::vector<Entry>::iterator victim) {
    pixels_ -= victim->pixels;
    registry().pixels -= victim->pixels;
    cairo_surface_destroy(victim->surface);
    entries_.erase(victim);
}

void RasterCache::makeRoomEverywhere(long pixels) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    while (r.pixels + pixels > kTotalBudget) {
        RasterCache* owner = nullptr;
        std::vector<Entry>::iterator oldest;
        for (RasterCache* cache : r.caches)
            for (auto it = cache->entries_.begin(); it != cache->entries_.end(); ++it)
                if (!owner || it->lastUse < oldest->lastUse) {
                    owner = cache;
                    oldest = it;
                }
        // Nothing is left to drop, and the new raster is kept even over the budget: one of 4096 x
        // 4096 is 16777216 pixels against a total of 12582912.
        if (!owner) return;
        owner->dropEntry(oldest);
    }
}

void RasterCache::makeRoom(long pixels) {
    // The pixel budget counts from three entries on: with two held, a third is let in whatever its
    // size, short of the capacity.
    while (!entries_.empty() && (entries_.size() >= capacity_ ||
                                 (entries_.size() >= 3 && pixels_ + pixels > kPixelBudget))) {
        auto victim = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            // Rasters used once go before those used again, even when more recent; between two of
            // the same sort, the one unused for longest goes.
            bool once = it->uses <= 1, victimOnce = victim->uses <= 1;
            if (once != victimOnce ? once : it->lastUse < victim->lastUse) victim = it;
        }
        std::lock_guard lock(registry().mutex);
        dropEntry(victim);
    }
}

// The surface returned belongs to the cache, and a later call that makes room, here or in another
// cache, may destroy it.
cairo_surface_t* RasterCache::raster(const Matrix& device, const Rect& bounds, const Draw& draw, int& x, int& y) {
    if (bounds.empty) return nullptr;
    Matrix linear = device;
    // Without the translation, one raster serves the drawing wherever it stands.
    linear.tx = linear.ty = 0;
    Rect box = linear.apply(bounds).grown(1);
    double w = std::ceil(box.right()) - std::floor(box.x), h = std::ceil(box.bottom()) - std::floor(box.y);
    if (w <= 0 || h <= 0 || w * h > kMaxPixels) return nullptr;
    Entry* hit = nullptr;
    for (auto& e : entries_)
        if (e.linear.sameLinearPart(linear)) hit = &e;
    if (!hit) {
        // Room is made before the entry is added and `hit` is set, since both calls may erase from
        // `entries_`.
        makeRoom(static_cast<long>(w * h));
        makeRoomEverywhere(static_cast<long>(w * h));
        Entry e;
        e.linear = linear;
        // A box from -3.4 to 6.2 gives an origin of -4 and a width of 11; the matrix below shifts
        // the drawing by 4 so that it starts at pixel 0.
        e.originX = static_cast<int>(std::floor(box.x));
        e.originY = static_cast<int>(std::floor(box.y));
        e.pixels = static_cast<long>(w * h);
        e.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
        cairo_t* c = cairo_create(e.surface);
        cairo_matrix_t m{linear.a, linear.b, linear.c, linear.d, -double(e.originX), -double(e.originY)};
        cairo_set_matrix(c, &m);
        draw(c);
        cairo_destroy(c);
        pixels_ += e.pixels;
        {
            std::lock_guard lock(registry().mutex);
            registry().pixels += e.pixels;
        }
        entries_.push_back(e);
        hit = &entries_.back();
    }
    {
        std::lock_guard lock(registry().mutex);
        hit->lastUse = ++registry().clock;
    }
    hit->uses++;
    // With a translation of 100.6 and an origin of -4, the raster lands at 101 - 4 = 97.
    x = static_cast<int>(std::round(device.tx)) + hit->originX;
    y = static_cast<int>(std::round(device.ty)) + hit->originY;
    return hit->surface;
}

void RasterCache::paint(cairo_t* cr, const Matrix& device, const Rect& bounds, const Draw& draw) {
    int x = 0, y = 0;
    cairo_surface_t* surface = raster(device, bounds, draw, x, y);
    cairo_save(cr);
    if (surface) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, surface, x, y);
        cairo_paint(cr);
    } else if (!bounds.empty) {
        // Too large for a raster: drawn at its exact translation, not rounded to whole pixels.
        cairo_matrix_t m{device.a, device.b, device.c, device.d, device.tx, device.ty};
        cairo_set_matrix(cr, &m);
        draw(cr);
    }
    cairo_restore(cr);
}

}  // namespace engine
