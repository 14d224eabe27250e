/*
 * Forwards picture loads to another loader, with maxPixels untouched, and logs each URL in the
 * shared record first, including those picked to fail.
 */
#pragma once

#include <memory>

#include "engine/runtime/Runtime.hpp"
#include "engine/services/Network.hpp"
#include "tools/play/NetworkRecord.hpp"

namespace play {

// The book's image loader, recording each picture asked for.
class WatchedImages : public engine::ImageLoader {
public:
    WatchedImages(std::shared_ptr<engine::ImageLoader> inner, std::shared_ptr<NetworkRecord> record)
        : inner_(std::move(inner)), record_(std::move(record)) {}

    void load(const std::string& url, std::int64_t maxPixels,
              std::function<void(std::shared_ptr<engine::BitmapData>)> done) override {
        auto* rt = engine::Runtime::current();
        record_->requests.push_back({rt ? rt->nowMs() : 0, "image", url});
        if (record_->failing.count(NetworkRecord::pathOf(url))) {
            // Failure is a null picture, posted to the runtime so that done does not run inside
            // load.
            if (rt) rt->post([done] { done(nullptr); });
            return;
        }
        ++record_->inFlight;
        inner_->load(url, maxPixels, [record = record_, done](std::shared_ptr<engine::BitmapData> picture) {
            // Lowered before done runs: if done starts another load, the count goes from 1 to 0
            // and back to 1, not up to 2.
            --record->inFlight;
            done(std::move(picture));
        });
    }

private:
    std::shared_ptr<engine::ImageLoader> inner_;
    std::shared_ptr<NetworkRecord> record_;
};

}  // namespace play
