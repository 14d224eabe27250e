/*
 * Creates ARGB32 surfaces whose pixels, when large, live in an anonymous mapping instead of
 * cairo's own allocation. A small record of the mapping travels with the surface as user data: it
 * lets the pages be populated later and unmaps them when the surface goes. Small sizes, failed
 * mappings and other systems fall back to a plain cairo surface, which has no record and which
 * populating leaves alone.
 */
#include "engine/raster/KeptSurface.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstddef>

// Pages handed over at once where the system can (not in the browser).
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define LUMO_POPULATED_PAGES 1
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

#if defined(LUMO_POPULATED_PAGES)

namespace {

// Below this, the heap's own blocks are as good.
constexpr std::size_t kOwnPagesFrom = 256 * 1024;

struct Pages {
    void* start;
    std::size_t length;
    bool populated;  // made with its pages
};

// Cairo tells user data apart by the key's address, so setting and getting must use this same
// object.
const cairo_user_data_key_t kPagesKey{};

// Runs when the last reference to the surface is dropped, so the pixels outlive every holder.
void unmap(void* data) {
    auto* pages = static_cast<Pages*>(data);
    munmap(pages->start, pages->length);
    delete pages;
}

}  // namespace

cairo_surface_t* createKeptSurface(int width, int height, bool populated) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    // Cairo gives a stride of -1 for a width it cannot take; length 0 then leads to the plain call
    // below, which reports the error in its own way.
    const std::size_t length = stride > 0 && height > 0 ? std::size_t(stride) * std::size_t(height) : 0;
    if (length < kOwnPagesFrom) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | (populated ? MAP_POPULATE : 0),
                       -1, 0);
    if (start == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Fresh pages read as zeros: the surface starts transparent, as cairo's own do.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(start),
                                                                   CAIRO_FORMAT_ARGB32, width, height, stride);
    auto* pages = new Pages{start, length, populated};
    if (cairo_surface_set_user_data(surface, &kPagesKey, pages, unmap) != CAIRO_STATUS_SUCCESS) {
        // The surface goes first because it points into the pages. Cairo does not call `unmap`
        // when attaching fails, so it is called by hand.
        cairo_surface_destroy(surface);
        unmap(pages);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    return surface;
}

void populateKeptSurface(cairo_surface_t* surface, int top, int rows) {
#if defined(MADV_POPULATE_WRITE)
    const auto* pages = static_cast<const Pages*>(cairo_surface_get_user_data(surface, &kPagesKey));
    if (!pages || pages->populated) return;
    const auto stride = std::size_t(cairo_image_surface_get_stride(surface));
    if (rows < 0) rows = cairo_image_surface_get_height(surface) - top;
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so the range widens to whole pages: stride 4000, rows
    // 100 to 199 and 4096-byte pages give 397312 to 802816. Neighbouring bands may both populate a
    // shared page, which keeps its contents.
    const std::size_t from = std::size_t(top) * stride / page * page;
    const std::size_t to = std::min(pages->length, (std::size_t(top + rows) * stride + page - 1) / page * page);
    // Where the system cannot, the pages come as they are drawn into.
    if (to > from) madvise(static_cast<unsigned char*>(pages->start) + from, to - from, MADV_POPULATE_WRITE);
#else
    (void)surface, (void)top, (void)rows;
#endif
}

#else

cairo_surface_t* createKeptSurface(int width, int height, bool) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

void populateKeptSurface(cairo_surface_t*, int, int) {}

#endif

}  // namespace engine
