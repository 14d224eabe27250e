#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/services/Platform.hpp"

namespace backends {

// A photo library that adds its pictures on a thread of its own: encoding a
// screen as PNG and writing it out takes a tenth of a second, which the
// frame that took the snapshot should not wait for. `add` keeps a copy of
// the picture and returns at once, true when the library takes pictures at
// all; a picture that then fails to be written is lost, as an add that
// failed at once would be. Destroying the library waits for the pictures
// under way.
class BackgroundPhotoLibrary : public engine::PhotoLibrary {
public:
    explicit BackgroundPhotoLibrary(std::shared_ptr<engine::PhotoLibrary> inner);
    ~BackgroundPhotoLibrary() override;
    BackgroundPhotoLibrary(const BackgroundPhotoLibrary&) = delete;
    BackgroundPhotoLibrary& operator=(const BackgroundPhotoLibrary&) = delete;

    bool canAdd() const override { return inner_->canAdd(); }
    bool add(const engine::BitmapData& picture) override;

private:
    void work();

    std::shared_ptr<engine::PhotoLibrary> inner_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<engine::BitmapData>> pending_;
    bool quit_ = false;
    std::thread worker_;
};

}  // namespace backends
