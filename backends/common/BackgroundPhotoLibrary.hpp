#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "backends/common/FolderPhotoLibrary.hpp"

namespace backends {

// Saves pictures into a folder on a thread of its own, so that slow storage
// never holds up a frame: add() keeps a copy of the picture (addShared() the
// picture itself) and returns at once. Before its first save the thread clears the leftovers of saves that
// died half-way; on destruction it finishes every save it was given.
class BackgroundPhotoLibrary : public engine::PhotoLibrary {
public:
    explicit BackgroundPhotoLibrary(std::shared_ptr<FolderPhotoLibrary> folder);
    ~BackgroundPhotoLibrary() override;
    BackgroundPhotoLibrary(const BackgroundPhotoLibrary&) = delete;
    BackgroundPhotoLibrary& operator=(const BackgroundPhotoLibrary&) = delete;

    bool canAdd() const override { return folder_->canAdd(); }
    // True once the picture is taken to be saved.
    bool add(const engine::BitmapData& picture) override;
    bool addShared(const std::shared_ptr<const engine::BitmapData>& picture) override;

private:
    void saveLoop();

    std::shared_ptr<FolderPhotoLibrary> folder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<const engine::BitmapData>> queue_;
    bool quit_ = false;
    std::thread saver_;
};

}  // namespace backends
