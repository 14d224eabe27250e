#pragma once

#include "engine/core/Geometry.hpp"

typedef struct _cairo cairo_t;

namespace engine {

class DisplayObject;
class Stage;

// Paints display trees with cairo, at the device's own resolution.
class Renderer {
public:
    // Paints `root` and all it holds; `device` maps root's local coordinates
    // to the pixels of `cr`'s target.
    static void paintTree(cairo_t* cr, const DisplayObject& root, const Matrix& device);

    // The matrix that maps the stage onto a target of this size: stretched in
    // both directions for exact fit, letterboxed otherwise.
    static Matrix stageToTarget(const Stage& stage, int width, int height);

    // Clears to the stage's background and paints the whole stage.
    static void renderStage(cairo_t* cr, const Stage& stage, int width, int height);
};

}  // namespace engine
