/*
 * Fetches a picture, checks the size its header claims, decodes it on the HTTP client's worker and
 * posts the result to the application thread. The decoder's output passes through SDL surfaces
 * into a cairo surface that the engine's bitmap is made from. A failure at any step up to there
 * gives a null picture.
 */
#include "backends/common/SdlImageLoader.hpp"

#include <SDL_image.h>
#include <cairo.h>

#include <limits>
#include <string>

#include "backends/common/PictureHeader.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/runtime/Runtime.hpp"

namespace backends {

SdlImageLoader::SdlImageLoader(std::shared_ptr<CurlHttpClient> http) : http_(std::move(http)) {
    // Set up here so the worker thread only ever finds the decoders ready.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void SdlImageLoader::load(const std::string& url, std::int64_t maxPixels,
                          std::function<void(std::shared_ptr<engine::BitmapData>)> done) {
    // The callback holds copies and no pointer to this loader, so it does not need the loader to
    // outlive the request.
    http_->fetch(url, [url, maxPixels, post = http_->poster(), done = std::move(done)](engine::HttpResponse response) {
        std::string refusal;
        // decode() makes the same test but returns only null, so the reason is worked out here. A
        // claim of 5000x4000 is 20,000,000 pixels, refused when maxPixels is 16,000,000.
        if (auto size = pictureSize(response.body); response.ok && size && size->pixels() > maxPixels)
            refusal = "picture " + url + " refused: it claims " + std::to_string(size->width) + "x" +
                      std::to_string(size->height) + " pixels, more than " + std::to_string(maxPixels);
        auto picture = response.ok ? decode(response.body, maxPixels) : nullptr;
        // SDL keeps error text per thread and frees it only for threads it made.
        SDL_TLSCleanup();
        post([done, refusal, picture = std::move(picture)] {
            if (auto* runtime = engine::Runtime::current(); runtime && !refusal.empty()) runtime->log(refusal);
            done(picture);
        });
    });
}

std::shared_ptr<engine::BitmapData> SdlImageLoader::decode(const std::string& bytes, std::int64_t maxPixels) {
    // SDL takes the buffer's length as an int, so a longer one would be cut by the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return nullptr;
    const auto size = pictureSize(bytes);
    if (!size || size->width <= 0 || size->height <= 0 || size->pixels() > maxPixels) return nullptr;
    // Reads the bytes in place, without a copy; they must stay alive until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    const char* type = IMG_isPNG(rw) ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
    if (!type) {
        SDL_RWclose(rw);
        return nullptr;
    }
    // The 1 makes SDL_image close rw, on failure too, so it must not be closed again after this.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, type);
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;

    // SDL's ARGB8888 is straight alpha; the engine's pictures are cairo's
    // premultiplied ARGB32, the same word layout.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // Cairo wants a flush before its pixels are written directly and mark_dirty afterwards, or
        // it may work from stale contents.
        cairo_surface_flush(surface);
        SDL_LockSurface(argb);
        // Scales each colour by its alpha: red 200 at alpha 128 becomes about 100. Both row
        // lengths are passed because the two surfaces may pad rows differently.
        SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface),
                             cairo_image_surface_get_stride(surface));
        SDL_UnlockSurface(argb);
        cairo_surface_mark_dirty(surface);
    }
    SDL_FreeSurface(argb);
    return engine::BitmapData::adopt(surface);
}

}  // namespace backends
