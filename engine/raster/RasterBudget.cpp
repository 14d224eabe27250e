#include "engine/raster/RasterBudget.hpp"

#include "engine/raster/RasterCache.hpp"

namespace engine {

namespace {
// Pixels all drawings together may keep, in screens of the target's size
// (27 MB in a 1280x800 window): a book has many full-screen backgrounds,
// and those of pages left behind must not pile up; the busiest pages show
// some five full-screen layers and their characters at once. Counted in
// screens, a larger window does not make every frame draw them again.
constexpr double kScreensKept = 6.65;
}  // namespace

RasterBudget::~RasterBudget() {
    std::lock_guard lock(mutex_);
    for (RasterCache* cache : caches_) cache->letGo();
}

void RasterBudget::nextFrame(int width, int height) {
    std::lock_guard lock(mutex_);
    ++frame_;
    if (width > 0 && height > 0) screenPixels_ = long(width) * long(height);
}

long RasterBudget::limit() const {
    return fixed_ > 0 ? fixed_ : static_cast<long>(kScreensKept * double(screenPixels_));
}

}  // namespace engine
