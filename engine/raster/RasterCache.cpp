#include "engine/raster/RasterCache.hpp"

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/raster/BandPainter.hpp"
#include "engine/raster/KeptSurface.hpp"
#include "engine/raster/RasterBatch.hpp"
#include "engine/raster/SoftRaster.hpp"
#include "engine/raster/WorkerPool.hpp"

namespace engine {

namespace {
constexpr double kMaxPixels = 4096.0 * 4096.0;
// Pixels one drawing may keep in more than its first three rasters.
constexpr long kPixelBudget = 512L * 512L;
// Rasters drawn ahead of their showing fill only what the rasters shown
// leave free, short of a little that a new pose may take at once...
constexpr double kPreparedShare = 7.0 / 8;
// ...and a guess pushes out only rasters no frame has shown for this many
// frames, those drawn ahead and not shown since among them: a guess that
// did not come true yields to the next one (the page after this one).
constexpr unsigned long kStaleFrames = 30;
// Rasters drawn to serve a band of poses are drawn at scales one step
// apart, rounded up, so that a pose is never enlarged from one (which would
// blur it) and shrunk by no more than a step (which stays sharp).
const double kBandStep = std::pow(2.0, 0.125);
// A kept raster serves poses that shrink it to no less than this...
constexpr double kMinSampling = 0.9;
// ...and, when none serves without enlarging, poses that enlarge it by no
// more than this: a hundredth of a pixel a pixel, which no eye tells from
// the exact drawing. On a screen stretched more one way than the other a
// turned pose enlarges a raster of another turn that much (a branch
// swaying on a full 1920x1080 screen).
constexpr double kMaxEnlarging = 1.01;
// Poses without a raster of their own that are remembered, to tell a still
// pose from one passing by.
constexpr size_t kSightings = 16;
// A pose shown this many frames in a row is still (the turning point of a
// swing lasts a frame or two).
constexpr int kStillFrames = 3;
// A drawing mapped this many frames ago is still being animated: a pose it
// passes through once (a swaying branch back at its rest between swings)
// is mapped like the rest, not drawn exactly for one frame.
constexpr unsigned long kAnimatedLately = 60;

// The largest and smallest stretch of a linear map.
std::pair<double, double> stretches(const Matrix& m) {
    double e = (m.a + m.d) / 2, f = (m.a - m.d) / 2, g = (m.b + m.c) / 2, h = (m.b - m.c) / 2;
    double q = std::hypot(e, h), r = std::hypot(f, g);
    return {q + r, std::abs(q - r)};
}

double bandScale(double s) { return std::pow(kBandStep, std::ceil(std::log(s) / std::log(kBandStep) - 1e-9)); }

Matrix linearPart(Matrix m) {
    m.tx = m.ty = 0;
    return m;
}

// The whole device pixels a drawing covers under a linear map, with room
// for its antialiased edge.
Rect pixelBox(const Matrix& linear, const Rect& bounds) {
    Rect box = linear.apply(bounds).grown(1);
    double x = std::floor(box.x), y = std::floor(box.y);
    return Rect::of(x, y, std::ceil(box.right()) - x, std::ceil(box.bottom()) - y);
}

void paintInto(cairo_surface_t* surface, const Matrix& toPixels, const RasterCache::Draw& paint, bool inBands,
               bool alone = false) {
    if (inBands) {
        BandPainter::paint(surface, toPixels, paint, alone);
        return;
    }
    cairo_t* c = cairo_create(surface);
    cairo_matrix_t m{toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.tx, toPixels.ty};
    cairo_set_matrix(c, &m);
    paint(c);
    cairo_destroy(c);
}
}  // namespace

// A raster drawn ahead: whoever takes it first draws it (a worker, or the
// frame that needs it before a worker came to it); the other waits or
// leaves it.
struct RasterCache::Ahead {
    // Spelt out: clang 14 cannot build an aggregate from parentheses.
    Ahead(cairo_surface_t* s, const Matrix& m, Draw p, bool bands, std::atomic<long>* waiting, long count)
        : surface(s), toPixels(m), paint(std::move(p)), inBands(bands), pending(waiting), pixels(count) {}

    cairo_surface_t* surface;
    Matrix toPixels;
    Draw paint;
    bool inBands;
    std::atomic<long>* pending;  // the budget's pixels being drawn ahead
    long pixels;
    std::atomic<bool> taken{false};
    std::atomic<bool> done{false};
    std::atomic<pid_t> process{getpid()};  // that of the thread that took it

    // Whoever takes it draws it, or leaves it undrawn (it is dropped).
    bool take() {
        if (taken.exchange(true)) return false;
        process = getpid();
        *pending -= pixels;
        return true;
    }
    // Taken by a thread that is not in this process: it was being drawn
    // when the process was copied by fork, and the copy has no such thread.
    bool orphaned() const { return !done && process != getpid(); }
    // `alone`: on a worker, leaving the others to the frame.
    void draw(bool alone) {
        paintInto(surface, toPixels, paint, inBands, alone);
        done = true;
        done.notify_all();
    }
};

bool PlacedRaster::aligned() const {
    return place.a == 1 && place.b == 0 && place.c == 0 && place.d == 1 && place.tx == std::floor(place.tx) &&
           place.ty == std::floor(place.ty);
}

cairo_pattern_t* PlacedRaster::pattern() const {
    cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
    Matrix inverse = place.inverted();
    cairo_matrix_t m{inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty};
    cairo_pattern_set_matrix(p, &m);
    if (!aligned()) cairo_pattern_set_filter(p, soft ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    return p;
}

Rect PlacedRaster::deviceBox() const {
    if (!surface) return {};
    return place.apply(
        Rect::of(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)));
}

RasterCache::RasterCache(size_t capacity, bool inBands) : capacity_(capacity), inBands_(inBands) {}

RasterCache::~RasterCache() {
    clear();
    if (!budget_) return;
    std::lock_guard lock(budget_->mutex_);
    budget_->caches_.erase(this);
}

void RasterCache::under(RasterBudget& budget) {
    if (budget_ == &budget) return;
    if (budget_) {
        clear();
        std::lock_guard lock(budget_->mutex_);
        budget_->caches_.erase(this);
    }
    budget_ = &budget;
    std::lock_guard lock(budget.mutex_);
    budget.caches_.insert(this);
}

void RasterCache::letGo() {
    for (auto& e : entries_) {
        abandon(e);
        cairo_surface_destroy(e.surface);
    }
    entries_.clear();
    sightings_.clear();
    pixels_ = 0;
    budget_ = nullptr;
}

void RasterCache::clear() {
    sightings_.clear();
    if (!budget_) return;
    std::lock_guard lock(budget_->mutex_);
    for (auto& e : entries_) {
        abandon(e);
        budget_->byUse_.erase(e.lastUse);
        cairo_surface_destroy(e.surface);
    }
    entries_.clear();
    budget_->pixels_ -= pixels_;
    pixels_ = 0;
}

void RasterCache::dropEntry(std::vector<Entry>::iterator victim) {
    // The frame gathering has listed it to be painted (Renderer).
    if (budget_->gathering() && victim->lastFrame == budget_->frame_) budget_->gathering()->spoil();
    pixels_ -= victim->pixels;
    budget_->pixels_ -= victim->pixels;
    budget_->byUse_.erase(victim->lastUse);
    abandon(*victim);
    cairo_surface_destroy(victim->surface);
    entries_.erase(victim);
}

void RasterCache::finish(Entry& e) {
    if (!e.ahead) return;
    if (e.ahead->take()) {
        e.ahead->draw(false);
    } else if (e.ahead->orphaned()) {
        // Half drawn: cleared and drawn again here.
        cairo_t* c = cairo_create(e.surface);
        cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
        cairo_paint(c);
        cairo_destroy(c);
        e.ahead->draw(false);
    } else {
        e.ahead->done.wait(false);
    }
    e.ahead.reset();
}

void RasterCache::abandon(Entry& e) {
    if (!e.ahead) return;
    if (e.ahead->take()) {
        // Never drawn: whoever waits for it (a frame's batch) goes on.
        e.ahead->done = true;
        e.ahead->done.notify_all();
    } else if (!e.ahead->orphaned()) {
        e.ahead->done.wait(false);
    }
    e.ahead.reset();
}

bool RasterCache::makeRoomUnder(double share, long pixels, RoomFor whom) {
    auto& r = *budget_;
    std::lock_guard lock(r.mutex_);
    auto next = r.byUse_.begin();
    while (r.pixels_ + pixels > static_cast<long>(share * double(r.limit()))) {
        if (next == r.byUse_.end()) return false;
        // Plain names: clang 14 cannot capture a structured binding in a lambda.
        const auto use = next->first;
        RasterCache* owner = next->second;
        ++next;
        auto victim = std::find_if(owner->entries_.begin(), owner->entries_.end(),
                                   [use](const Entry& e) { return e.lastUse == use; });
        const unsigned long shownAgo = r.frame_ - victim->lastFrame;
        const unsigned long expectedAgo = r.frame_ - victim->expectedFrame;
        // Older uses were in older frames: once one is too recent, all that
        // follow are (rasters drawn ahead that never showed are anywhere).
        if (whom == RoomFor::Frame ? shownAgo == 0 : whom == RoomFor::Guess && shownAgo <= kStaleFrames)
            return false;
        // What was expected in the last frame stays for drawing ahead: one
        // guess and what is expected early in its walk do not push out
        // what is expected after them, to draw it again in the next frame.
        const bool goes = whom == RoomFor::Frame   ? true
                          : whom == RoomFor::Guess ? expectedAgo > 1
                                                   : expectedAgo > 0 && (victim->uses == 0 || shownAgo > kStaleFrames);
        if (goes) owner->dropEntry(victim);
    }
    return true;
}

bool RasterCache::hasRoomFor(long pixels) const {
    return entries_.size() < capacity_ && (entries_.size() < 3 || pixels_ + pixels <= kPixelBudget);
}

void RasterCache::makeRoom(long pixels) {
    while (!entries_.empty() && !hasRoomFor(pixels)) {
        auto victim = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            bool once = it->uses <= 1, victimOnce = victim->uses <= 1;
            if (once != victimOnce ? once : it->lastUse < victim->lastUse) victim = it;
        }
        std::lock_guard lock(budget_->mutex_);
        dropEntry(victim);
    }
}

RasterCache::When RasterCache::drawnWhen() const {
    // Only a drawing that may be drawn on several threads at once joins the
    // batch; any other (text) is drawn at once, on the frame's thread.
    return budget_->gathering() && inBands_ ? When::Gathered : When::Now;
}

unsigned long RasterCache::frameNow() const {
    std::lock_guard lock(budget_->mutex_);
    return budget_->frame_;
}

void RasterCache::stamp(Entry& e) {
    auto& r = *budget_;
    std::lock_guard lock(r.mutex_);
    r.byUse_.erase(e.lastUse);
    e.lastUse = ++r.clock_;
    e.lastFrame = r.frame_;
    r.byUse_.emplace(e.lastUse, this);
}

RasterCache::Entry* RasterCache::entryFor(const Matrix& linear) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->linear.sameLinearPart(linear)) return &*it;
    return nullptr;
}

bool RasterCache::holds(const Matrix& device) const {
    const Matrix linear = linearPart(device);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.linear.sameLinearPart(linear); });
}

bool RasterCache::showsMapped(const Matrix& device) const {
    const Matrix linear = linearPart(device);
    if (holds(linear)) return false;
    return std::any_of(sightings_.begin(), sightings_.end(),
                       [&](const Sighting& s) { return s.mapped && s.linear.sameLinearPart(linear); });
}

bool RasterCache::stillPose(const Matrix& linear) {
    const unsigned long frame = frameNow();
    auto seen = std::find_if(sightings_.begin(), sightings_.end(),
                             [&](const Sighting& s) { return s.linear.sameLinearPart(linear); });
    if (seen == sightings_.end()) {
        if (sightings_.size() >= kSightings) sightings_.erase(sightings_.begin());
        sightings_.push_back({linear, frame, 1});
        return false;
    }
    if (seen->frame + 1 == frame) seen->frames++;
    else if (seen->frame != frame) seen->frames = 1;
    seen->frame = frame;
    return seen->frames >= kStillFrames;
}

bool RasterCache::animated() {
    const unsigned long frame = frameNow();
    if (lastMissFrame_ + 1 == frame) missedFrames_++;
    else if (lastMissFrame_ != frame) missedFrames_ = 1;
    lastMissFrame_ = frame;
    return missedFrames_ >= 2;
}

RasterCache::Entry* RasterCache::draw(const Matrix& linear, const Rect& box, const Draw& paint, When when) {
    auto pixels = static_cast<long>(box.width * box.height);
    makeRoom(pixels);
    Entry e;
    e.linear = linear;
    e.originX = static_cast<int>(box.x);
    e.originY = static_cast<int>(box.y);
    e.pixels = pixels;
    e.surface = createKeptSurface(static_cast<int>(box.width), static_cast<int>(box.height));
    Matrix toPixels = linear;
    toPixels.tx = -double(e.originX);
    toPixels.ty = -double(e.originY);
    WorkerPool& pool = WorkerPool::spare();
    if (when == When::Gathered || (when == When::Ahead && pool.helpers() > 0)) {
        e.ahead = std::make_shared<Ahead>(e.surface, toPixels, paint, inBands_, &budget_->aheadPixels_, pixels);
        budget_->aheadPixels_ += pixels;
        // The drawing outlives the job: dropping the raster waits for it.
        // One the frame lacks joins its batch (raster).
        if (when == When::Ahead)
            pool.post([job = e.ahead] {
                if (job->take()) job->draw(true);
            });
    } else {
        paintInto(e.surface, toPixels, paint, inBands_);
    }
    pixels_ += e.pixels;
    {
        std::lock_guard lock(budget_->mutex_);
        budget_->pixels_ += e.pixels;
    }
    entries_.push_back(e);
    stamp(entries_.back());
    return &entries_.back();
}

RasterCache::Entry* RasterCache::servingRaster(const Matrix& linear) {
    Entry* best = nullptr;
    double bestSampling = 0;
    Entry* enlarged = nullptr;
    double leastEnlarging = kMaxEnlarging;
    for (auto& e : entries_) {
        auto [most, least] = stretches(linear * e.linear.inverted());
        if (least < kMinSampling) continue;
        if (most <= 1 + 1e-6) {
            if (least > bestSampling) {
                best = &e;
                bestSampling = least;
            }
        } else if (most <= leastEnlarging) {
            enlarged = &e;
            leastEnlarging = most;
        }
    }
    return best ? best : enlarged;
}

void RasterCache::gather(const Entry& e) {
    const bool banded =
        inBands_ && BandPainter::bands(cairo_image_surface_get_width(e.surface), cairo_image_surface_get_height(e.surface)) > 1;
    budget_->gathering()->add(e.pixels, banded, [job = e.ahead](bool alone) {
        if (job->take()) {
            job->draw(alone);
        } else if (job->orphaned()) {
            return false;
        } else {
            // Being drawn ahead, or dropped.
            job->done.wait(false);
        }
        return true;
    });
}

RasterCache::Entry* RasterCache::bandRaster(const Matrix& linear, const Rect& bounds, const Draw& paint) {
    Matrix band = Matrix::scaling(bandScale(std::hypot(linear.a, linear.b)), bandScale(std::hypot(linear.c, linear.d)));
    auto [most, least] = stretches(linear * band.inverted());
    Rect box = pixelBox(band, bounds);
    if (most > 1 + 1e-6 || least < kMinSampling || box.width * box.height > kMaxPixels ||
        !makeRoomUnder(1.0, static_cast<long>(box.width * box.height)))
        return nullptr;
    return draw(band, box, paint, drawnWhen());
}

PlacedRaster RasterCache::raster(RasterBudget& budget, const Matrix& device, const Rect& bounds, const Draw& paint) {
    if (bounds.empty || !budget.keeps()) return {};
    under(budget);
    Matrix linear = linearPart(device);
    Rect box = pixelBox(linear, bounds);
    if (box.width <= 0 || box.height <= 0 || box.width * box.height > kMaxPixels) return {};
    Entry* hit = entryFor(linear);
    bool mapped = false;
    if (!hit) {
        // A still pose, or a new one of a drawing that is not being animated
        // (a page as it first shows), is drawn exactly while there is room.
        // A pose of an animated drawing is mapped from a raster that serves
        // it, else from a new one for its band.
        bool still = stillPose(linear);
        bool animating = animated();
        bool lately = mappedOnce_ && frameNow() - lastMappedFrame_ <= kAnimatedLately;
        bool room = hasRoomFor(static_cast<long>(box.width * box.height));
        bool exact = room && (still || !(animating || lately));
        if (!exact) hit = servingRaster(linear);
        if (!hit && animating && !still) hit = bandRaster(linear, bounds, paint);
        mapped = hit != nullptr;
        if (mapped) {
            mappedOnce_ = true;
            lastMappedFrame_ = frameNow();
        }
        for (auto& s : sightings_)
            if (s.linear.sameLinearPart(linear)) s.mapped = mapped;
        if (!hit) {
            // A frame that shows more than the budget holds keeps what fits
            // and paints the rest directly: dropping rasters it has just
            // shown would only draw them again in the next frame.
            if (!makeRoomUnder(1.0, static_cast<long>(box.width * box.height))) return {};
            hit = draw(linear, box, paint, drawnWhen());
        }
    }
    if (budget.gathering()) {
        // Drawn with the rest of the batch, or waited for with it when the
        // thread for work ahead has it.
        if (hit->ahead) gather(*hit);
    } else {
        finish(*hit);
    }
    stamp(*hit);
    // Counted once a frame, when it gathers (RasterBudget::gathered).
    if (!budget.gathered()) hit->uses++;
    PlacedRaster placed;
    placed.surface = hit->surface;
    if (mapped) {
        placed.place = device * hit->linear.inverted() * Matrix::translation(hit->originX, hit->originY);
        if (hit->soft < 0) hit->soft = isSoft(hit->surface);
        placed.soft = hit->soft == 1;
    } else {
        placed.place = Matrix::translation(std::round(device.tx) + hit->originX, std::round(device.ty) + hit->originY);
    }
    return placed;
}

bool RasterCache::prepare(RasterBudget& budget, const Matrix& device, const Rect& bounds, const Draw& paint,
                          AheadOf likelihood) {
    if (bounds.empty || !budget.keeps()) return false;
    under(budget);
    Matrix linear = linearPart(device);
    const unsigned long frame = frameNow();
    const bool expected = likelihood == AheadOf::Expected;
    if (Entry* kept = entryFor(linear)) {
        if (expected) kept->expectedFrame = frame;
        return false;
    }
    Rect box = pixelBox(linear, bounds);
    const auto pixels = static_cast<long>(box.width * box.height);
    const long begun = budget.aheadPixels_;
    if (box.width <= 0 || box.height <= 0 || box.width * box.height > kMaxPixels ||
        (begun > 0 && begun + pixels > budget.screenPixels_) || !hasRoomFor(pixels))
        return false;
    // Whatever a guess may push out, what is expected may too: no room for
    // the one is none for the other.
    const auto refused = [&](int kind) {
        return budget.refusedFrame_[kind] == frame && pixels >= budget.refusedPixels_[kind];
    };
    if (refused(1) || (!expected && refused(0))) return false;
    if (!makeRoomUnder(kPreparedShare, pixels, expected ? RoomFor::Expected : RoomFor::Guess)) {
        const int kind = expected ? 1 : 0;
        if (budget.refusedFrame_[kind] != frame || pixels < budget.refusedPixels_[kind])
            budget.refusedPixels_[kind] = pixels;
        budget.refusedFrame_[kind] = frame;
        return false;
    }
    draw(linear, box, paint, When::Ahead);
    if (expected) entries_.back().expectedFrame = frame;
    return true;
}

void RasterCache::paint(RasterBudget& budget, cairo_t* cr, const Matrix& device, const Rect& bounds,
                        const Draw& draw) {
    PlacedRaster placed = raster(budget, device, bounds, draw);
    cairo_save(cr);
    if (placed) {
        cairo_identity_matrix(cr);
        cairo_pattern_t* source = placed.pattern();
        cairo_set_source(cr, source);
        if (placed.aligned()) {
            cairo_paint(cr);
        } else {
            Rect box = placed.deviceBox();
            double x = std::floor(box.x), y = std::floor(box.y);
            cairo_rectangle(cr, x, y, std::ceil(box.right()) - x, std::ceil(box.bottom()) - y);
            cairo_fill(cr);
        }
        cairo_pattern_destroy(source);
    } else if (!bounds.empty) {
        cairo_matrix_t m{device.a, device.b, device.c, device.d, device.tx, device.ty};
        cairo_set_matrix(cr, &m);
        draw(cr);
    }
    cairo_restore(cr);
}

}  // namespace engine
