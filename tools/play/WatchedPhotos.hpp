/*
 * Hands pictures to a folder library and keeps a list, in order of adding, of what it reports as
 * stored. A picture that fails to be added leaves no entry.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/common/FolderPhotoLibrary.hpp"

namespace play {

// The photo library, recording each picture added.
class WatchedPhotos : public engine::PhotoLibrary {
public:
    explicit WatchedPhotos(std::shared_ptr<backends::FolderPhotoLibrary> inner) : inner_(std::move(inner)) {}

    bool canAdd() const override { return inner_->canAdd(); }
    bool add(const engine::BitmapData& picture) override {
        bool ok = inner_->add(picture);
        // Must come straight after the add, while lastAdded still refers to this picture.
        if (ok) added_.push_back(inner_->lastAdded().string());
        return ok;
    }
    const std::vector<std::string>& added() const { return added_; }

private:
    std::shared_ptr<backends::FolderPhotoLibrary> inner_;
    std::vector<std::string> added_;
};

}  // namespace play
