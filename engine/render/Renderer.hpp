#pragma once

#include <vector>

#include "engine/core/Geometry.hpp"

typedef struct _cairo cairo_t;

namespace engine {

class BitmapData;
class DisplayObject;
class Stage;

// Paints display trees with cairo, at the device's own resolution.
class Renderer {
public:
    // Paints `root` and all it holds; `device` maps root's local coordinates
    // to the pixels of `cr`'s target.
    static void paintTree(cairo_t* cr, const DisplayObject& root, const Matrix& device);
    // Draws an object and everything under it into a picture, mapped by
    // `matrix` from the object's own coordinates to the picture's pixels.
    static void draw(BitmapData& picture, const DisplayObject& object, const Matrix& matrix);

    // The matrix that maps the stage onto a target of this size: stretched in
    // both directions for exact fit, letterboxed otherwise.
    static Matrix stageToTarget(const Stage& stage, int width, int height);

    // Clears to the stage's background and paints the whole stage.
    static void renderStage(cairo_t* cr, const Stage& stage, int width, int height);
    // The same, painting only inside `only` (pixel boxes, FrameDamage): the
    // rest of the target keeps what it showed.
    static void renderStage(cairo_t* cr, const Stage& stage, int width, int height, const std::vector<Rect>& only);

    // Time between frames put to use: the rasters of what the stage may
    // show next are drawn at the size they would show at, so that the frame
    // that shows them need not. That is what it holds hidden (a happy pose
    // shown when a puzzle is solved) and what its clips show in the next
    // frames of their timelines (a clip sent to its second frame, a star
    // that plays, the next page). For at most `budgetMs` of this thread's
    // time; true when nothing was left to prepare.
    static bool prepareAhead(const Stage& stage, int width, int height, double budgetMs);
    // What a frame of a window leaves for prepareAhead at most.
    static constexpr double kIdleBudgetMs = 2.0;
};

}  // namespace engine
