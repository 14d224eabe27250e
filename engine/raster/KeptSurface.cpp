#include "engine/raster/KeptSurface.hpp"

#include <cairo.h>

#include <cstddef>

// Pages handed over at once where the system can (not in the browser).
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define LUMO_POPULATED_PAGES 1
#include <sys/mman.h>
#endif

namespace engine {

#if defined(LUMO_POPULATED_PAGES)

namespace {

// Below this, the heap's own blocks are as good.
constexpr std::size_t kOwnPagesFrom = 256 * 1024;

struct Pages {
    void* start;
    std::size_t length;
};

const cairo_user_data_key_t kPagesKey{};

void unmap(void* data) {
    auto* pages = static_cast<Pages*>(data);
    munmap(pages->start, pages->length);
    delete pages;
}

}  // namespace

cairo_surface_t* createKeptSurface(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t length = stride > 0 && height > 0 ? std::size_t(stride) * std::size_t(height) : 0;
    if (length < kOwnPagesFrom) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Fresh pages read as zeros: the surface starts transparent, as cairo's own do.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(start),
                                                                   CAIRO_FORMAT_ARGB32, width, height, stride);
    auto* pages = new Pages{start, length};
    if (cairo_surface_set_user_data(surface, &kPagesKey, pages, unmap) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        unmap(pages);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    return surface;
}

#else

cairo_surface_t* createKeptSurface(int width, int height) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

#endif

}  // namespace engine
