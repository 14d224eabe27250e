#pragma once

#include <cairo.h>

namespace app {

// The book's application icon, an open book under a sun on a sky tile, drawn
// at `size` pixels square: the installed icons and the window's own.
cairo_surface_t* drawAppIcon(int size);

}  // namespace app
