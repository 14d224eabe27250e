#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/Network.hpp"

namespace backends {

// Hands a task to the application thread, from any thread (e.g. Runtime::post).
using Poster = std::function<void(std::function<void()>)>;

struct CurlHttpSettings {
    std::chrono::milliseconds connectTimeout{5000};  // name lookup and connection
    std::chrono::milliseconds totalTimeout{15000};   // the whole request
    std::size_t maxBodyBytes = 1 << 20;              // a longer body is a failure
    std::string userAgent;                           // empty: none sent
};

// HTTP and HTTPS GET over libcurl, all requests at once on one worker thread.
// Every request ends in exactly one callback on the poster, success or
// failure; any other scheme, a redirect to one, a non-2xx status, a timeout or
// a body over the cap is a failure with the status (0 when no answer came)
// and the reason.
class CurlHttpClient : public engine::HttpClient {
public:
    // Runs on the worker thread when a request ends.
    using WorkerDone = std::function<void(engine::HttpResponse)>;

    explicit CurlHttpClient(Poster poster, CurlHttpSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void get(const std::string& url, std::function<void(engine::HttpResponse)> done) override;
    // Like get, but `done` runs on the worker thread, which lets the caller do
    // slow work with the answer there before posting.
    void fetch(const std::string& url, WorkerDone done);
    // Drops the requests in flight without calling them back and stops the
    // worker. Call it before the poster's target goes away; later requests
    // are dropped too.
    void shutdown();

    const Poster& poster() const { return poster_; }

private:
    struct Pending {
        std::string url;
        WorkerDone done;
    };
    void run();

    Poster poster_;
    CurlHttpSettings settings_;
    std::mutex mutex_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    void* multi_ = nullptr;
    std::thread worker_;
};

}  // namespace backends
