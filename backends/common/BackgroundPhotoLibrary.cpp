#include "backends/common/BackgroundPhotoLibrary.hpp"

#include <cairo.h>

#include "engine/raster/BitmapData.hpp"

namespace backends {

BackgroundPhotoLibrary::BackgroundPhotoLibrary(std::shared_ptr<engine::PhotoLibrary> inner)
    : inner_(std::move(inner)), worker_([this] { work(); }) {}

BackgroundPhotoLibrary::~BackgroundPhotoLibrary() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

bool BackgroundPhotoLibrary::add(const engine::BitmapData& picture) {
    if (!inner_->canAdd()) return false;
    auto copy = std::make_unique<engine::BitmapData>(picture.width(), picture.height());
    cairo_t* cr = cairo_create(copy->surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy->surface());
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(copy));
    }
    wake_.notify_one();
    return true;
}

void BackgroundPhotoLibrary::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !pending_.empty(); });
        if (pending_.empty()) return;  // quitting, with nothing left to write
        auto picture = std::move(pending_.front());
        pending_.pop_front();
        lock.unlock();
        inner_->add(*picture);
        lock.lock();
    }
}

}  // namespace backends
