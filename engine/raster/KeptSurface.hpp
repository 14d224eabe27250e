#pragma once

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A new transparent ARGB32 image surface for pixels kept a while (a raster,
// the picture of a screen). A large one is given its memory pages at once,
// zeroed in one call, instead of one page fault at a time as drawing first
// reads and then writes each page (twice per page where a thread's first
// read maps the shared zero page).
// `populated` false: its pages are given when it is first drawn into, or
// by populateKeptSurface on the thread that is to draw it (a raster drawn on
// another thread than the one that made it).
cairo_surface_t* createKeptSurface(int width, int height, bool populated = true);
// Gives the pages of these rows (all of them by default) of a surface made
// unpopulated at once, where the system can; nothing for another surface.
// Several threads may each give their own rows of one surface.
void populateKeptSurface(cairo_surface_t* surface, int top = 0, int rows = -1);

}  // namespace engine
