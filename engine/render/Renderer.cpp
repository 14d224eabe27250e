#include "engine/render/Renderer.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/display/ArtShape.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/raster/Layer.hpp"
#include "engine/raster/RasterBatch.hpp"
#include "engine/raster/RasterCache.hpp"
#include "engine/render/Backdrop.hpp"
#include "engine/render/BandComposite.hpp"
#include "engine/render/KeptPicture.hpp"
#include "engine/render/PaintOrder.hpp"

namespace engine {

namespace {

// Of the run of items the stage paints (each drawing, and each group
// painted as one), the ones a paint is to paint: [first, last).
struct ItemRange {
    size_t first = 0, last = SIZE_MAX;
    size_t next = 0;

    bool wanted() {
        const size_t i = next++;
        return i >= first && i < last;
    }
};

struct Frame {
    const DisplayObject* root;
    Matrix rootDevice;
    RasterBudget& budget;
    // While it points to a drawing, what is painted before that drawing is
    // hidden by it and left out; it is cleared once the drawing is reached.
    const DisplayObject** hiddenUntil = nullptr;
    ItemRange* items = nullptr;  // all of them when null
    // While it is set, the frame is walked without painting: it gathers the
    // rasters it will paint (RasterBudget::gathering) and lists what it
    // composites there.
    BandComposite* list = nullptr;

    // The same frame, for what an item holds or a picture of its own.
    Frame inside(const Matrix& offset = Matrix{}) const {
        return Frame{root, offset * rootDevice, budget, hiddenUntil, nullptr, list};
    }
};

void paintObject(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame, bool isRoot);

// Lists what a drawing composites: its raster, when it is painted from one
// that its walk need not paint itself.
void listOwn(const DisplayObject& o, const Matrix& device, const Frame& frame) {
    if (o.isContainer()) return;
    PlacedRaster raster;
    if (auto* art = dynamic_cast<const ArtShape*>(&o)) {
        if (!art->art() || art->art()->bounds().empty) return;
        raster = art->art()->raster(frame.budget, device);
    } else if (auto* text = dynamic_cast<const TextField*>(&o)) {
        if (text->text().empty()) return;
        raster = text->raster(device, frame.budget);
    } else {
        o.markShown(device, frame.budget);
    }
    if (raster) frame.list->composite(raster);
    else frame.list->refuse();
}

void paintOwn(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame) {
    if (frame.list) listOwn(o, device, frame);
    else o.paintContent(cr, device, frame.budget);
    if (!o.isContainer()) return;
    for (const auto& c : static_cast<const Container&>(o).children())
        paintObject(cr, *c, device * c->localMatrix(), frame, false);
}

// Paints the mask's own drawing at its place relative to the render root.
void paintMask(cairo_t* cr, const DisplayObject& mask, const Frame& frame) {
    Matrix device = frame.rootDevice * mask.matrixTo(frame.root);
    paintOwn(cr, mask, device, frame);
}

// The device pixels `cr` may still paint.
Rect clipBox(cairo_t* cr) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return Rect::of(x1, y1, x2 - x1, y2 - y1);
}

// The device-pixel box a group needs: what the object draws, inside the
// target's clip and, for a masked object, inside what its mask draws.
bool groupBox(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame, int box[4]) {
    Rect r = o.treeBounds(device).grown(2);
    if (o.mask()) {
        const DisplayObject& mask = *o.mask();
        r = r.intersect(mask.treeBounds(frame.rootDevice * mask.matrixTo(frame.root)).grown(2));
    }
    r = r.intersect(clipBox(cr));
    if (r.empty) return false;
    box[0] = static_cast<int>(std::floor(r.x));
    box[1] = static_cast<int>(std::floor(r.y));
    box[2] = static_cast<int>(std::ceil(r.right())) - box[0];
    box[3] = static_cast<int>(std::ceil(r.bottom())) - box[1];
    return box[2] > 0 && box[3] > 0;
}

// The raster a childless drawing is painted from, if it is painted from one:
// a group then takes it as it is instead of copying it into a layer first.
PlacedRaster rasterOf(const DisplayObject& o, const Matrix& device, RasterBudget& budget) {
    PlacedRaster r;
    if (o.isContainer()) return r;
    if (auto* art = dynamic_cast<const ArtShape*>(&o)) {
        if (art->art()) r = art->art()->raster(budget, device);
    } else if (auto* shape = dynamic_cast<const Shape*>(&o)) {
        int x = 0, y = 0;
        r.surface = shape->graphics().raster(device, x, y);
        r.place = Matrix::translation(x, y);
    } else if (auto* canvas = dynamic_cast<const Canvas*>(&o)) {
        int x = 0, y = 0;
        r.surface = canvas->raster(device, x, y);
        r.place = Matrix::translation(x, y);
    }
    return r;
}

void setSource(cairo_t* cr, const PlacedRaster& r) {
    cairo_pattern_t* p = r.pattern();
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

cairo_operator_t blendOperator(DisplayObject::Blend blend) {
    return blend == DisplayObject::Blend::Multiply ? CAIRO_OPERATOR_MULTIPLY : CAIRO_OPERATOR_OVER;
}

void maskWith(cairo_t* cr, const PlacedRaster& r) {
    cairo_pattern_t* p = r.pattern();
    cairo_mask(cr, p);
    cairo_pattern_destroy(p);
}

KeptPicture* keptPictureOf(const DisplayObject& o) {
    if (!o.isContainer()) return nullptr;
    const auto& container = static_cast<const Container&>(o);
    if (!container.keptAsPicture()) return nullptr;
    auto& memo = container.keptPicture();
    if (!memo) memo = std::make_unique<KeptPicture>();
    return static_cast<KeptPicture*>(memo.get());
}

// What a group's paint below asks rasters of: the object's own drawing or
// what it holds (painted into a layer of its box) and its mask.
void gatherGroup(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame, const int box[4]) {
    frame.list->refuse();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box[0], box[1], box[2], box[3]);
    cairo_clip(cr);
    paintOwn(cr, o, device, frame);
    if (o.mask()) paintMask(cr, *o.mask(), frame);
    cairo_restore(cr);
}

void paintObject(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame, bool isRoot) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (!isRoot && o.isMask()) return;
    if (!isRoot && frame.items && paintedWhole(o)) {
        // Counted as one item: what it holds is painted with it, uncounted.
        if (frame.items->wanted()) paintObject(cr, o, device, frame.inside(), false);
        return;
    }
    if (frame.hiddenUntil && *frame.hiddenUntil && paintedWhole(o)) {
        if (&o != *frame.hiddenUntil) return;
        *frame.hiddenUntil = nullptr;
    }
    const bool group = o.alpha() < 1 || o.tint() || o.mask() || o.blend() != DisplayObject::Blend::Normal;
    // A drawing outside what this frame paints would change no pixel: its
    // raster is only asked for, so that the caches keep and drop what they
    // would for a whole frame, and not composited (nor listed).
    if (!group && !o.isContainer() && o.treeBounds(device).grown(2).intersect(clipBox(cr)).empty &&
        (o.markShown(device, frame.budget) || frame.list))
        return;
    if (!group) {
        if (auto* kept = frame.budget.keeps() ? keptPictureOf(o) : nullptr) {
            // Painted from its picture, or into it, when the frame paints.
            if (frame.list) {
                frame.list->refuse();
                return;
            }
            const bool painted = kept->paint(cr, o, device, [&](cairo_t* c, const Matrix& offset) {
                paintOwn(c, o, offset * device, frame.inside(offset));
            });
            if (painted) return;
        }
        paintOwn(cr, o, device, frame);
        return;
    }
    int box[4];
    if (!groupBox(cr, o, device, frame, box)) return;
    if (frame.list) {
        gatherGroup(cr, o, device, frame, box);
        return;
    }
    double alpha = std::clamp(o.alpha(), 0.0, 1.0);

    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box[0], box[1], box[2], box[3]);
    cairo_clip(cr);

    // What the object draws becomes the source: its own raster when it has
    // one, else a layer it is painted into.
    std::optional<Layer> content;
    PlacedRaster own = rasterOf(o, device, frame.budget);
    bool tintAsSource = o.tint() && !o.mask() && own.surface;
    if (tintAsSource) {
        // Every drawn pixel takes the colour and keeps its alpha.
        cairo_set_source_rgba(cr, o.tint()->red(), o.tint()->green(), o.tint()->blue(), alpha);
    } else if (own.surface && !o.tint()) {
        setSource(cr, own);
    } else {
        content.emplace(Layer::Kind::Colour, box[0], box[1], box[2], box[3]);
        paintOwn(content->context(), o, device, frame);
        if (o.tint()) {
            cairo_set_operator(content->context(), CAIRO_OPERATOR_IN);
            cairo_set_source_rgb(content->context(), o.tint()->red(), o.tint()->green(), o.tint()->blue());
            cairo_paint(content->context());
        }
        cairo_set_source_surface(cr, content->surface(), 0, 0);
    }

    // The object is drawn as a whole first, so a blend meets only what lies below it, never its own strokes.
    cairo_set_operator(cr, blendOperator(o.blend()));
    if (tintAsSource) {
        maskWith(cr, own);
    } else if (!o.mask()) {
        cairo_paint_with_alpha(cr, alpha);
    } else {
        const DisplayObject& maskObject = *o.mask();
        PlacedRaster mask =
            alpha < 1 ? PlacedRaster{} : rasterOf(maskObject, frame.rootDevice * maskObject.matrixTo(frame.root), frame.budget);
        auto* canvas = dynamic_cast<const Canvas*>(&maskObject);
        if (mask.surface && canvas && own.surface && own.aligned() && mask.aligned() && !o.tint()) {
            // A trail painted into a canvas over a kept drawing: kept as it is seen.
            Canvas::Masking how{own.surface,
                                int(own.place.tx),
                                int(own.place.ty),
                                int(mask.place.tx),
                                int(mask.place.ty),
                                {box[0], box[1], box[2], box[3]}};
            cairo_set_source_surface(cr, canvas->masked(own.surface, how), box[0], box[1]);
            cairo_paint(cr);
        } else if (mask.surface) {
            maskWith(cr, mask);
        } else {
            Layer layer(Layer::Kind::Alpha, box[0], box[1], box[2], box[3]);
            paintMask(layer.context(), maskObject, frame);
            if (alpha < 1) {
                cairo_set_operator(layer.context(), CAIRO_OPERATOR_IN);
                cairo_set_source_rgba(layer.context(), 0, 0, 0, alpha);
                cairo_paint(layer.context());
            }
            cairo_mask_surface(cr, layer.surface(), 0, 0);
        }
    }
    cairo_restore(cr);
}

// What a frame's items are painted over: nothing, a colour (the stage's
// background) or a picture of the target's size (the backdrop), copied.
struct Underlay {
    std::optional<Color> colour;
    cairo_surface_t* picture = nullptr;

    void listInto(BandComposite& list) const {
        if (colour) list.fill(*colour);
        if (picture) list.copy(picture);
    }
    void paint(cairo_t* cr) const {
        if (colour) {
            cairo_set_source_rgb(cr, colour->red(), colour->green(), colour->blue());
            cairo_paint(cr);
        }
        if (picture) {
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, picture, 0, 0);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
    }
};

// Paints over `under` what `walk(list, hiddenUntil)` paints (list null),
// `hiddenUntil` as for a Frame. It is walked once first with a
// list and a copy of `hiddenUntil`, without painting, to gather the rasters
// it lacks, which are then drawn together on the pool's threads
// (RasterBatch); when all it paints is rasters, the list is painted in
// bands on those threads (BandComposite), else it is walked again to paint.
// A frame that paints a little is walked once, to paint.
template <class Walk>
void paintWithRastersFirst(cairo_t* cr, RasterBudget& budget, const DisplayObject** hiddenUntil,
                           const Underlay& under, const Walk& walk) {
    BandComposite list;
    const bool gathering = budget.keeps() && BandComposite::pays(cr);
    if (gathering) {
        under.listInto(list);
        const DisplayObject* hidden = hiddenUntil ? *hiddenUntil : nullptr;
        RasterBatch batch;
        budget.gatherInto(&batch);
        walk(&list, hiddenUntil ? &hidden : nullptr);
        budget.gatherInto(nullptr);
        batch.draw();
        if (batch.spoilt()) list.refuse();
    } else {
        list.refuse();
    }
    if (list.paint(cr)) return;
    under.paint(cr);
    budget.setGathered(gathering);
    walk(nullptr, hiddenUntil);
    budget.setGathered(false);
}

void paintItems(cairo_t* cr, const Stage& stage, const Matrix& m, RasterBudget& budget, ItemRange range,
                const DisplayObject** hiddenUntil = nullptr, const Underlay& under = {}) {
    paintWithRastersFirst(cr, budget, hiddenUntil, under, [&](BandComposite* list, const DisplayObject** hidden) {
        ItemRange items = range;
        for (const auto& c : stage.children())
            paintObject(cr, *c, m * c->localMatrix(), Frame{&stage, m, budget, hidden, &items, list}, false);
    });
}

// Asks for the rasters of what the object paints without painting it.
void keepRastersOf(const DisplayObject& o, const Matrix& device, RasterBudget& budget) {
    if (!o.visible() || o.alpha() <= 0 || o.isMask()) return;
    if (!o.isContainer()) {
        o.markShown(device, budget);
        return;
    }
    for (const auto& c : static_cast<const Container&>(o).children())
        keepRastersOf(*c, device * c->localMatrix(), budget);
}

// The rasters of the items the picture holds count as shown, as the picture
// shows them: drawing ahead does not push them out, and the picture, once an
// item of it changes, is painted again from them instead of drawing them.
void keepHeld(const DisplayObject& o, const Matrix& device, RasterBudget& budget, size_t& item, size_t held) {
    if (item >= held || !o.visible() || o.alpha() <= 0 || o.isMask()) return;
    if (paintedWhole(o)) {
        ++item;
        keepRastersOf(o, device, budget);
        return;
    }
    for (const auto& c : static_cast<const Container&>(o).children())
        keepHeld(*c, device * c->localMatrix(), budget, item, held);
}

}  // namespace

Renderer::Renderer() : Renderer(true) {}

Renderer::Renderer(bool keeps) : budget_(keeps), backdrop_(std::make_unique<Backdrop>()) {}

Renderer::~Renderer() = default;

void Renderer::paintTree(cairo_t* cr, const DisplayObject& root, const Matrix& device) {
    paintObject(cr, root, device, Frame{&root, device, budget_}, true);
}

void Renderer::draw(BitmapData& picture, const DisplayObject& object, const Matrix& matrix) {
    cairo_t* cr = cairo_create(picture.surface());
    Renderer(false).paintTree(cr, object, matrix);
    cairo_destroy(cr);
    cairo_surface_flush(picture.surface());
    picture.changed();
}

Matrix Renderer::stageToTarget(const Stage& stage, int width, int height) {
    double sx = double(width) / stage.stageWidth(), sy = double(height) / stage.stageHeight();
    if (stage.scaleMode() == Stage::ScaleMode::ExactFit) return Matrix::scaling(sx, sy);
    double s = std::min(sx, sy);
    return Matrix{s, 0, 0, s, (width - s * stage.stageWidth()) / 2, (height - s * stage.stageHeight()) / 2};
}

Rect Renderer::stageArea(const Stage& stage, const Matrix& m) {
    return Rect::of(m.tx, m.ty, stage.stageWidth() * m.a, stage.stageHeight() * m.d);
}

void Renderer::renderStage(cairo_t* cr, const Stage& stage, int width, int height) {
    renderStage(cr, stage, width, height, {Rect::of(0, 0, width, height)});
}

void Renderer::renderStage(cairo_t* cr, const Stage& stage, int width, int height, const std::vector<Rect>& only) {
    budget_.nextFrame(width, height);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    for (const Rect& r : only) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    Matrix m = stageToTarget(stage, width, height);
    Rect area = stageArea(stage, m);
    // Letterbox bars only where the stage leaves some of the target uncovered.
    const double e = 1e-6;
    if (area.x > e || area.y > e || area.right() < width - e || area.bottom() < height - e) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    const DisplayObject* hiddenUntil = hidingDrawing(stage, m, area);
    const bool painting = !clipBox(cr).intersect(area).empty;
    if (backdrop_->follow(stage, m, width, height, hiddenUntil, painting)) {
        // The backdrop is kept whole, whatever hides it, as it may be shown
        // again once nothing does; only a drawing in front of it hides any more.
        if (backdrop_->picture) {
            size_t item = 0;
            for (const auto& c : stage.children()) keepHeld(*c, m * c->localMatrix(), budget_, item, backdrop_->held);
        }
        const size_t behind = backdrop_->update(stage, area, [&](cairo_t* pc, size_t first, size_t last) {
            paintItems(pc, stage, m, budget_, ItemRange{first, last});
        });
        if (backdrop_->hidingItem < behind) hiddenUntil = nullptr;
        paintItems(cr, stage, m, budget_, ItemRange{behind}, &hiddenUntil, Underlay{std::nullopt, backdrop_->picture});
    } else {
        paintWithRastersFirst(cr, budget_, &hiddenUntil, Underlay{stage.background()},
                              [&](BandComposite* list, const DisplayObject** hidden) {
                                  paintObject(cr, stage, m, Frame{&stage, m, budget_, hidden, nullptr, list}, true);
                              });
    }
    cairo_restore(cr);
}

}  // namespace engine
