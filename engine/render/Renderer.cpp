#include "engine/render/Renderer.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/display/Container.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

namespace {

struct Frame {
    const DisplayObject* root;
    Matrix rootDevice;
};

void paintObject(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame, bool isRoot);

void paintOwn(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame) {
    o.paintContent(cr, device);
    if (!o.isContainer()) return;
    for (const auto& c : static_cast<const Container&>(o).children())
        paintObject(cr, *c, device * c->localMatrix(), frame, false);
}

// Paints the mask's own drawing at its place relative to the render root.
void paintMask(cairo_t* cr, const DisplayObject& mask, const Frame& frame) {
    Matrix device = frame.rootDevice * mask.matrixTo(frame.root);
    paintOwn(cr, mask, device, frame);
}

void paintObject(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame, bool isRoot) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (!isRoot && o.isMask()) return;
    bool group = o.alpha() < 1 || o.tint() || o.mask();
    if (!group) {
        paintOwn(cr, o, device, frame);
        return;
    }
    Rect box = o.treeBounds(device).grown(2);
    double cx1, cy1, cx2, cy2;
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    box = box.intersect(Rect::of(cx1, cy1, cx2 - cx1, cy2 - cy1));
    if (box.empty) return;
    cairo_save(cr);
    cairo_rectangle(cr, std::floor(box.x), std::floor(box.y), std::ceil(box.width) + 1, std::ceil(box.height) + 1);
    cairo_clip(cr);

    cairo_push_group(cr);
    paintOwn(cr, o, device, frame);
    cairo_pattern_t* content = cairo_pop_group(cr);

    if (o.tint()) {
        cairo_push_group(cr);
        cairo_set_source_rgb(cr, o.tint()->red(), o.tint()->green(), o.tint()->blue());
        cairo_mask(cr, content);
        cairo_pattern_destroy(content);
        content = cairo_pop_group(cr);
    }
    if (o.mask()) {
        cairo_push_group(cr);
        paintMask(cr, *o.mask(), frame);
        cairo_pattern_t* mask = cairo_pop_group(cr);
        cairo_push_group(cr);
        cairo_set_source(cr, content);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
        cairo_pattern_destroy(content);
        content = cairo_pop_group(cr);
    }
    cairo_set_source(cr, content);
    cairo_paint_with_alpha(cr, std::clamp(o.alpha(), 0.0, 1.0));
    cairo_pattern_destroy(content);
    cairo_restore(cr);
}

}  // namespace

void Renderer::paintTree(cairo_t* cr, const DisplayObject& root, const Matrix& device) {
    paintObject(cr, root, device, Frame{&root, device}, true);
}

Matrix Renderer::stageToTarget(const Stage& stage, int width, int height) {
    double sx = double(width) / stage.stageWidth(), sy = double(height) / stage.stageHeight();
    if (stage.scaleMode() == Stage::ScaleMode::ExactFit) return Matrix::scaling(sx, sy);
    double s = std::min(sx, sy);
    return Matrix{s, 0, 0, s, (width - s * stage.stageWidth()) / 2, (height - s * stage.stageHeight()) / 2};
}

void Renderer::renderStage(cairo_t* cr, const Stage& stage, int width, int height) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    Matrix m = stageToTarget(stage, width, height);
    cairo_rectangle(cr, m.tx, m.ty, stage.stageWidth() * m.a, stage.stageHeight() * m.d);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, stage.background().red(), stage.background().green(), stage.background().blue());
    cairo_paint(cr);
    paintTree(cr, stage, m);
    cairo_restore(cr);
}

}  // namespace engine
