#pragma once

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A raster in which no pixel differs from the one beside it or below it by
// more than `kSoftStep` in any channel (a glow, a soft shadow): sampled at
// the nearest pixel instead of smoothly between four, it shows no more than
// twice that apart, which no eye tells from the smooth sampling.
constexpr int kSoftStep = 2;
bool isSoft(cairo_surface_t* raster);

}  // namespace engine
