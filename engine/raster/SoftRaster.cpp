#include "engine/raster/SoftRaster.hpp"

#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

std::uint8_t step(std::uint8_t a, std::uint8_t b) { return a > b ? std::uint8_t(a - b) : std::uint8_t(b - a); }

// The largest difference between the bytes of `from` and those of `to`.
// Blocks of a fixed length, so that the compiler makes them wide.
std::uint8_t largestStep(const std::uint8_t* from, const std::uint8_t* to, size_t count) {
    constexpr size_t kBlock = 32;
    std::uint8_t most = 0;
    size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        std::uint8_t block = 0;
        for (size_t j = 0; j < kBlock; ++j) {
            const std::uint8_t s = step(from[i + j], to[i + j]);
            block = s > block ? s : block;
        }
        most = block > most ? block : most;
    }
    for (; i < count; ++i) {
        const std::uint8_t s = step(from[i], to[i]);
        most = s > most ? s : most;
    }
    return most;
}

std::uint8_t largestByte(const std::uint8_t* from, size_t count) {
    std::uint8_t most = 0;
    for (size_t i = 0; i < count; ++i) most = from[i] > most ? from[i] : most;
    return most;
}

}  // namespace

bool isSoft(cairo_surface_t* raster) {
    cairo_surface_flush(raster);
    const std::uint8_t* data = cairo_image_surface_get_data(raster);
    const int width = cairo_image_surface_get_width(raster), height = cairo_image_surface_get_height(raster);
    const auto stride = std::ptrdiff_t(cairo_image_surface_get_stride(raster));
    if (!data || width < 1 || height < 1) return false;
    const size_t rowBytes = size_t(width) * 4;
    // Around the raster is nothing: its outer pixels lie next to clear ones.
    if (largestByte(data, rowBytes) > kSoftStep || largestByte(data + (height - 1) * stride, rowBytes) > kSoftStep)
        return false;
    // A sharp drawing shows an edge within its first rows: the look ends there.
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = data + y * stride;
        if (largestByte(row, 4) > kSoftStep || largestByte(row + rowBytes - 4, 4) > kSoftStep) return false;
        if (largestStep(row, row + 4, rowBytes - 4) > kSoftStep) return false;
        if (y + 1 < height && largestStep(row, row + stride, rowBytes) > kSoftStep) return false;
    }
    return true;
}

}  // namespace engine
