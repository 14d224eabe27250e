#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Network.hpp"

namespace web {

struct WebHttpSettings {
    int timeoutMs = 15000;
    std::size_t maxBodyBytes = 1 << 20;  // a longer body is a failure
};

// HTTP GET through the browser's fetch, as the desktop's client behaves:
// only http and https, every request ends in one callback on a later turn of
// the book, a non-2xx status, a timeout or a body over the cap is a failure
// with the status and the reason. The browser sends no cookies, and reads
// another origin's answer only when that server allows it (CORS).
class WebHttp : public engine::HttpClient {
public:
    explicit WebHttp(WebHttpSettings settings = {});
    ~WebHttp() override;
    WebHttp(const WebHttp&) = delete;
    WebHttp& operator=(const WebHttp&) = delete;

    void get(const std::string& url, std::function<void(engine::HttpResponse)> done) override;

    // Called by the page's script: room for the body, then the end.
    char* room(int id, int bytes);
    enum class Ending { Answered = 0, NoAnswer = 1, TimedOut = 2, TooLong = 3 };
    void ended(int id, int status, Ending how);

    static WebHttp* instance();

private:
    struct Pending {
        std::string url;
        std::string body;
        std::function<void(engine::HttpResponse)> done;
    };
    WebHttpSettings settings_;
    std::map<int, Pending> pending_;
    int next_ = 1;
};

// Pictures fetched with the HTTP client and decoded by the browser, PNG or
// JPEG. One whose header claims more pixels than its place allows is refused
// unread, and one the browser cannot decode is dropped, each with a debug
// line; those and a failed request give nullptr.
class WebImages : public engine::ImageLoader {
public:
    explicit WebImages(std::shared_ptr<WebHttp> http);
    ~WebImages() override;
    WebImages(const WebImages&) = delete;
    WebImages& operator=(const WebImages&) = delete;

    void load(const std::string& url, std::int64_t maxPixels,
              std::function<void(std::shared_ptr<engine::BitmapData>)> done) override;

    // Called by the page's script: room for the decoded RGBA pixels, then the end.
    unsigned char* room(int id, int width, int height);
    void decoded(int id, bool ok);

    static WebImages* instance();

private:
    struct Pending {
        std::string url;
        std::int64_t maxPixels = 0;
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
        std::function<void(std::shared_ptr<engine::BitmapData>)> done;
    };
    std::shared_ptr<WebHttp> http_;
    std::map<int, Pending> pending_;
    int next_ = 1;
};

}  // namespace web
