/*
 * Wraps one ARGB32 cairo surface, which it owns, and reads, fills, encodes and decodes its pixels.
 * Surfaces made elsewhere, decoded PNGs among them, enter through `adopt`, which checks the format
 * the pixel reads rely on. Cairo stores colours premultiplied by alpha, so reading a pixel divides
 * the alpha out again. `fill` counts as a change by itself, while drawing through `surface()` has
 * to be followed by `changed()`.
 */
#include "engine/raster/BitmapData.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <fstream>


namespace engine {

// Sizes below 1 are raised to 1. The fill makes a picture built this way start at version 1, an
// adopted one at 0.
BitmapData::BitmapData(int width, int height, std::uint32_t argb)
    : BitmapData(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1))) {
    fill(argb);
}

BitmapData::BitmapData(cairo_surface_t* surface)
    : surface_(surface), width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)) {}

BitmapData::~BitmapData() { cairo_surface_destroy(surface_); }

std::shared_ptr<BitmapData> BitmapData::adopt(cairo_surface_t* surface) {
    // Ownership passes even on refusal: the surface is destroyed here, so the caller must not
    // touch it after a nullptr.
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        if (surface) cairo_surface_destroy(surface);
        return nullptr;
    }
    return std::shared_ptr<BitmapData>(new BitmapData(surface));
}

std::uint32_t BitmapData::pixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Drawing cairo still holds back has to reach memory before it is read directly.
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t v;
    // Cairo keeps a pixel as one 32-bit word in the machine's byte order, so copying it whole
    // makes the shifts below right on any machine.
    std::memcpy(&v, row + 4 * x, 4);
    std::uint32_t a = v >> 24;
    if (a == 0) return 0;
    // Divides out the alpha, rounding to nearest: a stored 64 under alpha 128 gives (64 * 255 +
    // 64) / 128 = 128. The cap holds a channel larger than its alpha to 255.
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | un((v >> 16) & 0xFF) << 16 | un((v >> 8) & 0xFF) << 8 | un(v & 0xFF);
}

std::uint32_t BitmapData::pixel(int x, int y) const { return pixel32(x, y) & 0xFFFFFF; }

void BitmapData::fill(std::uint32_t argb) {
    changed();
    cairo_t* cr = cairo_create(surface_);
    // SOURCE replaces pixels, alpha included; the default operator would blend, and a transparent
    // fill would change nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

std::vector<unsigned char> BitmapData::encodePng() const {
    std::vector<unsigned char> out;
    cairo_surface_write_to_png_stream(
        surface_,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* v = static_cast<std::vector<unsigned char>*>(closure);
            v->insert(v->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    return out;
}

bool BitmapData::writePng(const std::filesystem::path& path) const {
    auto bytes = encodePng();
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && static_cast<bool>(f);
}

std::shared_ptr<BitmapData> BitmapData::decodePng(const std::vector<unsigned char>& bytes) {
    struct Reader {
        const std::vector<unsigned char>* bytes;
        size_t at = 0;
    } reader{&bytes};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto* r = static_cast<Reader*>(closure);
            // Running out of bytes becomes an error status on the surface, which is how truncated
            // input ends as nullptr below.
            if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, r->bytes->data() + r->at, length);
            r->at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    // A PNG without alpha can load in another format, which `adopt` would refuse, so it is redrawn
    // onto an ARGB32 surface first.
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                                           cairo_image_surface_get_height(s));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        s = argb;
    }
    return adopt(s);
}

}  // namespace engine
