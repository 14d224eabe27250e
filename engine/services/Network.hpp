#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class BitmapData;
class DebugLog;

struct HttpResponse {
    bool ok = false;        // a 2xx answer whose body arrived whole
    int status = 0;         // HTTP status, 0 when no answer came
    std::string body;
    std::string error;      // why it failed, for the debug log
};

// HTTP GET. The callback runs on the main thread, once, with success or failure.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void get(const std::string& url, std::function<void(HttpResponse)> done) = 0;
};

// Loads a PNG or JPEG picture from a URL; the callback gets nullptr on any failure.
class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    // A picture whose header claims more than `maxPixels` pixels is refused
    // before it is decoded, as one that failed: done(nullptr).
    virtual void load(const std::string& url, std::int64_t maxPixels,
                      std::function<void(std::shared_ptr<BitmapData>)> done) = 0;
};

// Opens well-formed http and https URLs in the system browser. Anything else
// is refused: links come from outside input.
class Browser {
public:
    virtual ~Browser() = default;
    // False, and a debug line, when the URL is refused.
    bool open(const std::string& url);
    // Where refusals are told; given once at start.
    void setLog(std::shared_ptr<DebugLog> log) { log_ = std::move(log); }

protected:
    virtual void openChecked(const std::string& url) = 0;

private:
    std::shared_ptr<DebugLog> log_;
};

// An http or https URL with a host, made only of the characters a URL may
// hold as they are (no space, quote, control or non-ASCII byte).
bool isWebUrl(const std::string& url);

}  // namespace engine
