/*
 * Passes requests on to another client after logging them in a shared record. A URL whose path is
 * listed as failing is logged too, but never reaches that client or the in-flight count.
 */
#pragma once

#include <memory>

#include "engine/runtime/Runtime.hpp"
#include "engine/services/Network.hpp"
#include "tools/play/NetworkRecord.hpp"

namespace play {

// The book's HTTP client, recording each request and counting those in flight.
class WatchedHttp : public engine::HttpClient {
public:
    WatchedHttp(std::shared_ptr<engine::HttpClient> inner, std::shared_ptr<NetworkRecord> record)
        : inner_(std::move(inner)), record_(std::move(record)) {}

    void get(const std::string& url, std::function<void(engine::HttpResponse)> done) override {
        auto* rt = engine::Runtime::current();
        record_->requests.push_back({rt ? rt->nowMs() : 0, "http", url});
        if (record_->failing.count(NetworkRecord::pathOf(url))) {
            if (rt) rt->post([done, url] { done({false, 0, {}, "made to fail: " + url}); });
            return;
        }
        ++record_->inFlight;
        // The callback holds its own share of the record, so a late answer can still lower the
        // count after this object is gone.
        inner_->get(url, [record = record_, done](engine::HttpResponse r) {
            --record->inFlight;
            done(std::move(r));
        });
    }

private:
    std::shared_ptr<engine::HttpClient> inner_;
    std::shared_ptr<NetworkRecord> record_;
};

}  // namespace play
