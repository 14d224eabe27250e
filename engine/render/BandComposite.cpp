/*
 * Records the layers of a frame as steps and replays them in the order they were added, one
 * horizontal band of the target per task of the worker pool. Each band draws through surfaces of
 * its own over the shared pixels, so no cairo object is used by two threads. paint() makes all its
 * checks before it touches a pixel: on false the target is unchanged and the caller has to paint
 * another way.
 */
#include "engine/render/BandComposite.hpp"

#include <cairo.h>

#include "engine/raster/BandPainter.hpp"
#include "engine/raster/WorkerPool.hpp"

namespace engine {

namespace {

// A surface of its own over an image surface's pixels, for one thread to
// read or write them through.
cairo_surface_t* over(cairo_surface_t* image, int top = 0, int rows = -1) {
    // Nothing is copied, so the image must outlive the surface returned. With a stride of 4000,
    // top 300 starts 1,200,000 bytes in; negative rows take the full height.
    const int stride = cairo_image_surface_get_stride(image);
    return cairo_image_surface_create_for_data(cairo_image_surface_get_data(image) + long(top) * stride,
                                               cairo_image_surface_get_format(image),
                                               cairo_image_surface_get_width(image),
                                               rows < 0 ? cairo_image_surface_get_height(image) : rows, stride);
}

Rect surfaceBox(cairo_surface_t* s) {
    return Rect::of(0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
}

}  // namespace

void BandComposite::fill(Color colour) {
    // The box is far larger than a target, so a fill is not skipped for lying outside a band.
    steps_.push_back({Step::Kind::Fill, colour, {}, Rect::of(-1e9, -1e9, 2e9, 2e9)});
}

void BandComposite::copy(cairo_surface_t* picture) {
    PlacedRaster r;
    r.surface = picture;
    // No place is set: the picture's corner lies on the target's corner.
    steps_.push_back({Step::Kind::Copy, {}, r, surfaceBox(picture)});
}

void BandComposite::composite(const PlacedRaster& raster) {
    // paintBand places a raster by its translation alone, which cannot show one that is not
    // aligned.
    if (!raster.aligned()) refuse();
    else steps_.push_back({Step::Kind::Composite, {}, raster, raster.deviceBox()});
}

void BandComposite::paintBand(cairo_surface_t* target, int top, int rows, const std::vector<Rect>& clip) const {
    const Rect band = Rect::of(0, top, cairo_image_surface_get_width(target), rows);
    cairo_surface_t* surface = over(target, top, rows);
    cairo_t* cr = cairo_create(surface);
    // Steps and clip stay in the target's coordinates: with top 300, y 310 lands in row 10 of the
    // band.
    cairo_translate(cr, 0, -top);
    bool any = false;
    for (const Rect& r : clip)
        if (!r.intersect(band).empty) {
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            any = true;
        }
    if (any) {
        cairo_clip(cr);
        Rect painted;
        // The box around the clipped parts of this band; steps that miss it are skipped.
        for (const Rect& r : clip) painted = painted.unite(r.intersect(band));
        for (const Step& step : steps_) {
            if (step.box.intersect(painted).empty) continue;
            if (step.kind == Step::Kind::Fill) {
                cairo_set_source_rgb(cr, step.colour.red(), step.colour.green(), step.colour.blue());
                cairo_paint(cr);
                continue;
            }
            cairo_surface_t* source = over(step.raster.surface);
            cairo_pattern_t* p = cairo_pattern_create_for_surface(source);
            cairo_surface_destroy(source);
            if (step.kind == Step::Kind::Copy) {
                // Replaces what is there, alpha included, instead of blending. The operator is set
                // back because later steps share this context.
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_set_source(cr, p);
                cairo_paint(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            } else {
                cairo_matrix_t m;
                // The pattern matrix runs from target to raster, hence the minus: with tx 40, x 45
                // reads column 5.
                cairo_matrix_init_translate(&m, -step.raster.place.tx, -step.raster.place.ty);
                cairo_pattern_set_matrix(p, &m);
                cairo_set_source(cr, p);
                cairo_paint(cr);
            }
            cairo_pattern_destroy(p);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

bool BandComposite::paint(cairo_t* cr) const {
    if (refused_) return false;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    double dx = 0, dy = 0;
    cairo_surface_get_device_offset(target, &dx, &dy);
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    const int bands = BandPainter::bands(width, height);
    // The bands' own surfaces carry no device offset, so a target with one would be drawn in the
    // wrong place.
    if (dx != 0 || dy != 0 || bands < 2) return false;
    cairo_rectangle_list_t* boxes = cairo_copy_clip_rectangle_list(cr);
    std::vector<Rect> clip;
    // Fails when the clip cannot be given as rectangles, a curved one for instance. The list is
    // destroyed either way.
    const bool boxed = boxes->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; boxed && i < boxes->num_rectangles; ++i) {
        const auto& r = boxes->rectangles[i];
        clip.push_back(Rect::of(r.x, r.y, r.width, r.height));
    }
    cairo_rectangle_list_destroy(boxes);
    if (!boxed) return false;
    // Pending drawing must reach the pixels before the bands read and write them directly; marking
    // the target dirty afterwards tells cairo they changed.
    cairo_surface_flush(target);
    for (const Step& step : steps_)
        if (step.raster.surface) cairo_surface_flush(step.raster.surface);
    WorkerPool::spare().forEach(bands, [&](int i) {
        // Each band ends where the next begins, whatever the rounding: height 1000 in 3 bands
        // gives 333, 333 and 334 rows.
        const int top = height * i / bands;
        paintBand(target, top, height * (i + 1) / bands - top, clip);
    });
    cairo_surface_mark_dirty(target);
    return true;
}

}  // namespace engine
