#pragma once

typedef struct _cairo cairo_t;

namespace engine {

// A throwaway context for geometry queries (bounds, insideness), on a
// surface of its own: drawings are made and hit-tested on several threads
// at once, and cairo links every context into its target surface without a
// lock, so contexts of two threads must never share one. Destroy it with
// cairo_destroy, which lets its surface go too.
cairo_t* probeContext();

}  // namespace engine
