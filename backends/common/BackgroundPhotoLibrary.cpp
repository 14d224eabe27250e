/*
 * Passes pictures from the caller to one saver thread through a queue guarded by mutex_. Both add
 * methods end in addShared(), which queues and wakes the thread; saveLoop() takes pictures out in
 * order and hands each to the folder library, which encodes and writes it.
 */
#include "backends/common/BackgroundPhotoLibrary.hpp"

#include <cairo.h>

#include "engine/raster/BitmapData.hpp"

namespace backends {

// saver_ is the last member declared, so the mutex, queue and flag exist before the thread uses
// them.
BackgroundPhotoLibrary::BackgroundPhotoLibrary(std::shared_ptr<FolderPhotoLibrary> folder)
    : folder_(std::move(folder)), saver_([this] { saveLoop(); }) {}

BackgroundPhotoLibrary::~BackgroundPhotoLibrary() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    saver_.join();
}

bool BackgroundPhotoLibrary::add(const engine::BitmapData& picture) {
    if (!canAdd()) return false;
    // The caller draws into its picture again at the next snapshot.
    auto copy = std::make_unique<engine::BitmapData>(picture.width(), picture.height());
    cairo_t* cr = cairo_create(copy->surface());
    // SOURCE copies the pixels with their alpha instead of blending them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy->surface());
    return addShared(std::move(copy));
}

bool BackgroundPhotoLibrary::addShared(const std::shared_ptr<const engine::BitmapData>& picture) {
    if (!picture || !canAdd()) return false;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(picture);
    }
    wake_.notify_one();
    return true;
}

void BackgroundPhotoLibrary::saveLoop() {
    folder_->clearLeftovers();
    for (;;) {
        std::shared_ptr<const engine::BitmapData> next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
            if (queue_.empty()) return;  // quitting, with every picture saved
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so a slow save does not block a caller who is queueing the next
        // picture.
        folder_->add(*next);
    }
}

}  // namespace backends
