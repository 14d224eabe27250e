#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A picture in memory: 32-bit pixels with alpha.
class BitmapData {
public:
    BitmapData(int width, int height, std::uint32_t argb = 0x00000000);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // 24-bit colour 0xRRGGBB of a pixel (alpha left out); 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    // 0xAARRGGBB, not premultiplied.
    std::uint32_t pixel32(int x, int y) const;
    void fill(std::uint32_t argb);
    // Counts changes of the pixels, so that what is kept of the picture
    // (a scaled copy on screen) is known to be out of date.
    std::uint64_t version() const { return version_; }
    // The pixels were drawn into through surface().
    void changed() { ++version_; }

    std::vector<unsigned char> encodePng() const;
    bool writePng(const std::filesystem::path& path) const;
    // nullptr when the bytes are not a PNG picture.
    static std::shared_ptr<BitmapData> decodePng(const std::vector<unsigned char>& bytes);
    // Takes ownership of an ARGB32 cairo surface.
    static std::shared_ptr<BitmapData> adopt(cairo_surface_t* surface);

    cairo_surface_t* surface() const { return surface_; }

private:
    explicit BitmapData(cairo_surface_t* surface);
    cairo_surface_t* surface_;
    int width_;
    int height_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
