/*
 * Copies a cairo picture into a temporary SDL surface, undoing the alpha multiplication pixel by
 * pixel, and sets it as the window's icon.
 */
#include "backends/desktop/WindowIcon.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "engine/raster/BitmapData.hpp"

namespace desktop {

void setWindowIcon(SDL_Window* window, const engine::BitmapData& icon) {
    cairo_surface_t* from = icon.surface();
    cairo_surface_flush(from);
    const int w = icon.width(), h = icon.height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    const unsigned char* data = cairo_image_surface_get_data(from);
    const int stride = cairo_image_surface_get_stride(from);
    // Cairo keeps colour multiplied by alpha; SDL wants it apart.
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        // Each side steps by its own row length, since either may pad its rows beyond w * 4 bytes.
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[x], a = p >> 24;
            // Alpha 0 would divide by zero below, and at 255 the colours are already unmultiplied.
            if (a == 0 || a == 255) {
                out[x] = a ? p : 0;
                continue;
            }
            // Divides with rounding: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
            // cap keeps a colour larger than its alpha from spilling into the next channel.
            auto apart = [&](int shift) {
                return std::min<std::uint32_t>(255, ((p >> shift & 0xFF) * 255 + a / 2) / a) << shift;
            };
            out[x] = a << 24 | apart(16) | apart(8) | apart(0);
        }
    }
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

}  // namespace desktop
