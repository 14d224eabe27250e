#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/raster/RasterBudget.hpp"

typedef struct _cairo cairo_t;

namespace engine {

struct Backdrop;
class BitmapData;
class DisplayObject;
class Stage;

// Paints display trees with cairo, at the device's own resolution. One
// renderer draws the frames of one target (a window, a run's frames): it
// owns what the drawings keep for it from frame to frame.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Paints `root` and all it holds; `device` maps root's local coordinates
    // to the pixels of `cr`'s target.
    void paintTree(cairo_t* cr, const DisplayObject& root, const Matrix& device);
    // Draws an object and everything under it into a picture, mapped by
    // `matrix` from the object's own coordinates to the picture's pixels.
    // The picture is drawn once: its drawings are painted straight, keeping
    // nothing for it, and what they keep for the screen stays (a snapshot
    // does not make the next frame draw every raster again).
    static void draw(BitmapData& picture, const DisplayObject& object, const Matrix& matrix);

    // The matrix that maps the stage onto a target of this size: stretched in
    // both directions for exact fit, letterboxed otherwise.
    static Matrix stageToTarget(const Stage& stage, int width, int height);
    // The target's pixels the stage covers under that matrix.
    static Rect stageArea(const Stage& stage, const Matrix& stageToTarget);

    // Clears to the stage's background and paints the whole stage.
    void renderStage(cairo_t* cr, const Stage& stage, int width, int height);
    // The same, painting only inside `only` (pixel boxes, FrameDamage): the
    // rest of the target keeps what it showed.
    void renderStage(cairo_t* cr, const Stage& stage, int width, int height, const std::vector<Rect>& only);

    // Time between frames put to use: the rasters of what the stage may
    // show next are drawn at the size they would show at, so that the frame
    // that shows them need not. That is what it holds hidden (a happy pose
    // shown when a puzzle is solved) and what its clips show in the next
    // frames of their timelines (a clip sent to its second frame, a star
    // that plays, the next page); first what its clips are expected to
    // show next (Clip::expectFrames), looked through again only every few
    // frames once all of it is drawn, unless what is expected changes. For
    // at most `budgetMs` of this thread's time; true when nothing was left
    // to prepare.
    bool prepareAhead(const Stage& stage, int width, int height, double budgetMs);
    // What a frame of a window leaves for prepareAhead at most.
    static constexpr double kIdleBudgetMs = 2.0;

private:
    explicit Renderer(bool keeps);

    RasterBudget budget_;
    std::unique_ptr<Backdrop> backdrop_;
    // Calls of prepareAhead, and the last one that found all that was
    // expected drawn (or no room for it), with what was expected then.
    unsigned long aheadCalls_ = 0;
    unsigned long expectedDrawnAt_ = 0;
    unsigned long expectedDrawnFor_ = ~0UL;
};

}  // namespace engine
