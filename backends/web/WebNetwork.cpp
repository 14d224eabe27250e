/*
 * Fetches web addresses and decodes pictures with the browser's own means. Each request waits in a
 * pending_ map under a number; the script side knows only that number and reports back through the
 * exported C functions at the end. It first asks for room, writes the bytes straight into the
 * pending entry, then reports the ending, which is posted to the runtime and calls `done`.
 * WebImages builds on WebHttp: it fetches, checks the size in the picture's header, has the
 * browser decode, and converts the pixels for cairo.
 */
#include "backends/web/WebNetwork.hpp"

#include <cairo.h>
#include <emscripten.h>

#include "backends/common/PictureHeader.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/runtime/Runtime.hpp"

// The body is read as it comes, so that one over the cap is cut off there.
EM_JS(void, lumo_http_get, (int id, const char* address, int maxBytes, int timeoutMs), {
    const url = UTF8ToString(address);
    const abort = new AbortController();
    let timedOut = false;
    const timer = setTimeout(() => { timedOut = true; abort.abort(); }, timeoutMs);
    const end = (status, how, chunks) => {
        clearTimeout(timer);
        const room = chunks ? Module._lumo_http_room(id, chunks.reduce((n, c) => n + c.length, 0)) : 0;
        if (room) {
            // HEAPU8 is read only after the room call, which may grow the memory and replace that
            // view.
            let at = room;
            for (const chunk of chunks) { HEAPU8.set(chunk, at); at += chunk.length; }
        }
        Module._lumo_http_ended(id, status, how);
    };
    fetch(url, {credentials: "omit", redirect: "follow", signal: abort.signal})
        .then(async response => {
            const chunks = [];
            let length = 0;
            const reader = response.body.getReader();
            for (;;) {
                const {done, value} = await reader.read();
                if (done) break;
                length += value.length;
                // A body of exactly maxBytes passes. With a cap of 1000, two chunks of 600 make
                // 1200 and the second one ends the request.
                if (length > maxBytes) {
                    abort.abort();
                    return end(response.status, 3, null);
                }
                chunks.push(value);
            }
            end(response.status, 0, chunks);
        })
        .catch(() => end(0, timedOut ? 2 : 1, null));
});

// Decoded by the browser to straight RGBA, exactly as the file holds it.
EM_JS(void, lumo_picture_decode, (int id, const unsigned char* bytes, int length), {
    createImageBitmap(new Blob([HEAPU8.slice(bytes, bytes + length)]),
                      {premultiplyAlpha: "none", colorSpaceConversion: "none"})
        .then(bitmap => {
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext("2d");
            context.drawImage(bitmap, 0, 0);
            const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
            const room = Module._lumo_picture_room(id, bitmap.width, bitmap.height);
            if (room) HEAPU8.set(pixels, room);
            Module._lumo_picture_decoded(id, room ? 1 : 0);
        })
        .catch(() => Module._lumo_picture_decoded(id, 0));
});

namespace web {

namespace {

// The exported C functions get no object from the script, so they find it through these pointers.
// Each holds the object built last, and destroying an object clears it.
WebHttp* currentHttp = nullptr;
WebImages* currentImages = nullptr;

engine::HttpResponse failure(const std::string& url, int status, const std::string& why) {
    return {false, status, {}, why + ": " + url};
}

// Without a current runtime the task is dropped and its callback is not called.
void post(std::function<void()> task) {
    if (auto* runtime = engine::Runtime::current()) runtime->post(std::move(task));
}

void log(const std::string& line) {
    if (auto* runtime = engine::Runtime::current()) runtime->log(line);
}

}  // namespace

WebHttp::WebHttp(WebHttpSettings settings) : settings_(settings) { currentHttp = this; }

WebHttp::~WebHttp() { currentHttp = nullptr; }

WebHttp* WebHttp::instance() { return currentHttp; }

void WebHttp::get(const std::string& url, std::function<void(engine::HttpResponse)> done) {
    if (!engine::isWebUrl(url)) {
        // Posted rather than called directly, so `done` does not run inside get() for a bad
        // address either.
        post([done, url] { done(failure(url, 0, "not an http or https URL")); });
        return;
    }
    const int id = next_++;
    // Entered before the fetch starts, as room() and ended() find the request only by its number.
    pending_[id] = {url, {}, std::move(done)};
    lumo_http_get(id, url.c_str(), int(settings_.maxBodyBytes), settings_.timeoutMs);
}

// Sizes the body and gives the script the address to fill. A null answer, for an unknown number or
// a negative size, makes it skip the copy.
char* WebHttp::room(int id, int bytes) {
    auto it = pending_.find(id);
    if (it == pending_.end() || bytes < 0) return nullptr;
    it->second.body.resize(size_t(bytes));
    return it->second.body.data();
}

// Turns an ending into one response. Any status outside 200 to 299 fails but keeps its body, so a
// 404 page can still be read; the other failures carry an empty body.
void WebHttp::ended(int id, int status, Ending how) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    // The entry leaves the map before `done` runs, so the callback may start new requests, and a
    // second report for the same number finds nothing.
    Pending request = std::move(it->second);
    pending_.erase(it);
    engine::HttpResponse response;
    if (how == Ending::TooLong)
        response = failure(request.url, status, "body over " + std::to_string(settings_.maxBodyBytes) + " bytes");
    else if (how == Ending::TimedOut)
        response = failure(request.url, status, "no answer within " + std::to_string(settings_.timeoutMs) + " ms");
    else if (how != Ending::Answered)
        response = failure(request.url, status, "no answer (the network, or a server that allows no other origin)");
    else if (status < 200 || status > 299)
        response = {false, status, std::move(request.body), "HTTP " + std::to_string(status) + ": " + request.url};
    else
        response = {true, status, std::move(request.body), {}};
    request.done(std::move(response));
}

WebImages::WebImages(std::shared_ptr<WebHttp> http) : http_(std::move(http)) { currentImages = this; }

WebImages::~WebImages() { currentImages = nullptr; }

WebImages* WebImages::instance() { return currentImages; }

void WebImages::load(const std::string& url, std::int64_t maxPixels,
                     std::function<void(std::shared_ptr<engine::BitmapData>)> done) {
    http_->get(url, [this, url, maxPixels, done = std::move(done)](engine::HttpResponse response) {
        if (!response.ok) return done(nullptr);
        const auto size = backends::pictureSize(response.body);
        if (!size || size->width <= 0 || size->height <= 0) return done(nullptr);
        // Checked from the header alone, before the browser spends memory on decoding: a small
        // file can claim a huge picture. room() checks again with the decoded size.
        if (size->pixels() > maxPixels) {
            log("picture " + url + " refused: it claims " + std::to_string(size->width) + "x" +
                std::to_string(size->height) + " pixels, more than " + std::to_string(maxPixels));
            return done(nullptr);
        }
        const int id = next_++;
        pending_[id] = {url, maxPixels, 0, 0, {}, done};
        // The script copies the bytes before this call returns, so the response may go away while
        // decoding continues.
        lumo_picture_decode(id, reinterpret_cast<const unsigned char*>(response.body.data()),
                            int(response.body.size()));
    });
}

// Reserves four bytes a pixel, so 300 by 200 takes 240,000. A null answer makes the script report
// the decode as failed.
unsigned char* WebImages::room(int id, int width, int height) {
    auto it = pending_.find(id);
    // The header may have told less than the picture holds.
    if (it == pending_.end() || width <= 0 || height <= 0 ||
        backends::PictureSize{width, height}.pixels() > it->second.maxPixels)
        return nullptr;
    it->second.width = width;
    it->second.height = height;
    it->second.rgba.resize(size_t(width) * size_t(height) * 4);
    return it->second.rgba.data();
}

// Ends a picture whether or not decoding worked; `done` gets null on failure. The entry is removed
// first, as in WebHttp::ended.
void WebImages::decoded(int id, bool ok) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    Pending picture = std::move(it->second);
    pending_.erase(it);
    if (!ok || picture.rgba.empty()) {
        log("picture " + picture.url + " could not be decoded");
        return picture.done(nullptr);
    }
    // Straight RGBA to cairo's premultiplied ARGB32 words.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // Cairo returns an error surface rather than null, and that must be released too.
        cairo_surface_destroy(surface);
        return picture.done(nullptr);
    }
    // Cairo wants a flush before its pixels are touched directly and a mark_dirty afterwards, or
    // it may work from stale content.
    cairo_surface_flush(surface);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* from = picture.rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        // Cairo's rows may be padded, so each start comes from the stride, while the source is
        // packed and simply runs on.
        auto* row = reinterpret_cast<std::uint32_t*>(rows + size_t(y) * size_t(stride));
        for (int x = 0; x < picture.width; ++x, from += 4) {
            const std::uint32_t a = from[3];
            // Scales a colour by alpha, rounded to the nearest whole: 200 at alpha 128 gives
            // (25600 + 127) / 255 = 100. Alpha 255 leaves the colour unchanged and alpha 0 makes
            // it 0.
            auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = a << 24 | times(from[0]) << 16 | times(from[1]) << 8 | times(from[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    picture.done(engine::BitmapData::adopt(surface));
}

}  // namespace web

// The browser's reports run between the book's turns: each is posted, so the
// book hears of it inside a turn, as from the desktop's network.
extern "C" {
// Runs at once instead of being posted, because the script needs the address to write to before it
// reports the ending.
EMSCRIPTEN_KEEPALIVE char* lumo_http_room(int id, int bytes) {
    auto* http = web::WebHttp::instance();
    return http ? http->room(id, bytes) : nullptr;
}
EMSCRIPTEN_KEEPALIVE void lumo_http_ended(int id, int status, int how) {
    // The object is looked up when the task runs, since it may be gone by then. `how` is cast
    // straight to Ending, so the numbers in lumo_http_get must match that enum.
    web::post([id, status, how] {
        if (auto* http = web::WebHttp::instance()) http->ended(id, status, web::WebHttp::Ending(how));
    });
}
EMSCRIPTEN_KEEPALIVE unsigned char* lumo_picture_room(int id, int width, int height) {
    auto* images = web::WebImages::instance();
    return images ? images->room(id, width, height) : nullptr;
}
EMSCRIPTEN_KEEPALIVE void lumo_picture_decoded(int id, int ok) {
    // The pixels are already in the pending entry when this is posted, so decoded() can convert
    // them without going back to the script.
    web::post([id, ok] {
        if (auto* images = web::WebImages::instance()) images->decoded(id, ok != 0);
    });
}
}
