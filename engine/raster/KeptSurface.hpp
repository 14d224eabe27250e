#pragma once

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A new transparent ARGB32 image surface for pixels kept a while (a raster,
// the picture of a screen). A large one is given its memory pages at once,
// zeroed in one call, instead of one page fault at a time as drawing first
// reads and then writes each page (twice per page where a thread's first
// read maps the shared zero page).
cairo_surface_t* createKeptSurface(int width, int height);

}  // namespace engine
