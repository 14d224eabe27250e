#pragma once

#include "engine/runtime/Runtime.hpp"
#include "engine/services/Network.hpp"

namespace backends {

// A device without a network: every request fails, on the next turn of the
// application thread as a real one would.
class OfflineHttp : public engine::HttpClient {
public:
    void get(const std::string& url, std::function<void(engine::HttpResponse)> done) override {
        if (auto* rt = engine::Runtime::current())
            rt->post([url, done] { done({false, 0, {}, "offline: " + url}); });
    }
};

class OfflineImages : public engine::ImageLoader {
public:
    void load(const std::string&, std::int64_t, std::function<void(std::shared_ptr<engine::BitmapData>)> done) override {
        if (auto* rt = engine::Runtime::current()) rt->post([done] { done(nullptr); });
    }
};

}  // namespace backends
