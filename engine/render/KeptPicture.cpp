/*
 * Keeps a subtree as a surface in device pixels and copies it to the target. `paint` fingerprints
 * the tree, with the versions of its drawings listed apart, then builds the surface anew, repaints
 * part of it, or leaves it as it is, and composites it. `repaint` clears a box and has the
 * caller's `paintTree` fill it again. `surface_`, `box_`, `device_`, `signature_` and `drawings_`
 * describe one picture and must change together.
 */
#include "engine/render/KeptPicture.hpp"

#include <cairo.h>

#include <cmath>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Graphics.hpp"
#include "engine/raster/KeptSurface.hpp"

namespace engine {

namespace {
constexpr double kMaxPixels = 2048.0 * 2048.0;

Rect pixelsAround(const Rect& r) {
    const double x = std::floor(r.x), y = std::floor(r.y);
    return Rect::of(x, y, std::ceil(r.right()) - x, std::ceil(r.bottom()) - y);
}
bool covers(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}
}  // namespace

KeptPicture::~KeptPicture() { drop(); }

void KeptPicture::drop() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    drawings_.clear();
}

bool KeptPicture::paint(cairo_t* cr, const DisplayObject& tree, const Matrix& device, const PaintTree& paintTree) {
    std::vector<DrawingInTree> drawings;
    const auto signature = paintSignature(tree, drawings);
    const Rect need = pixelsAround(tree.treeBounds(device).grown(2));
    // An old picture is dropped too, so a tree that can be kept again later starts from a new one.
    if (!signature || need.empty || need.width * need.height > kMaxPixels) {
        drop();
        return false;
    }
    // The picture may be larger than what is needed now, so a tree whose bounds shrink keeps its
    // surface.
    const bool same = surface_ && *signature == signature_ && device == device_ &&
                      drawings.size() == drawings_.size() && covers(box_, need);
    if (!same) {
        drop();
        box_ = need;
        device_ = device;
        signature_ = *signature;
        surface_ = createKeptSurface(int(box_.width), int(box_.height));
        repaint(box_, paintTree);
    } else {
        // Only drawings changed: where each grew is painted again, or all
        // of it when one changed otherwise.
        Rect dirty;
        for (size_t i = 0; i < drawings.size(); ++i) {
            if (drawings[i].graphics != drawings_[i].graphics) {
                dirty = box_;
                break;
            }
            if (drawings[i].version == drawings_[i].version) continue;
            // No answer means the change was more than an addition, so the old pixels cannot stay;
            // an empty box means nothing to paint for this drawing.
            const auto grown = drawings[i].graphics->grownSince(drawings_[i].version);
            if (!grown) {
                dirty = box_;
                break;
            }
            if (!grown->empty) dirty = dirty.unite((device * drawings[i].toRoot).apply(*grown).grown(2));
        }
        dirty = dirty.intersect(box_);
        // Widened to whole pixels so that the clip has no partly covered edge, where clearing
        // would leave a trace of the old picture.
        if (!dirty.empty) repaint(pixelsAround(dirty), paintTree);
    }
    // Stored after the loop, which needs the versions the picture was last painted from.
    drawings_ = std::move(drawings);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surface_, box_.x, box_.y);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

void KeptPicture::repaint(const Rect& box, const PaintTree& paintTree) {
    cairo_t* c = cairo_create(surface_);
    cairo_rectangle(c, box.x - box_.x, box.y - box_.y, box.width, box.height);
    cairo_clip(c);
    cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
    cairo_paint(c);
    cairo_set_operator(c, CAIRO_OPERATOR_OVER);
    paintTree(c, Matrix::translation(-box_.x, -box_.y));
    cairo_destroy(c);
    cairo_surface_flush(surface_);
}

}  // namespace engine
