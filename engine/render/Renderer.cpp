#include "engine/render/Renderer.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/display/ArtShape.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Stage.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/raster/KeptSurface.hpp"
#include "engine/raster/Layer.hpp"
#include "engine/raster/RasterCache.hpp"
#include "engine/render/KeptPicture.hpp"
#include "engine/render/PaintOrder.hpp"
#include "engine/render/PaintSignature.hpp"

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
};

// Painted as one item: a drawing, or a group (PaintOrder).
bool paintedWhole(const DisplayObject& o) { return !o.isContainer() || paintedAsGroup(o); }

void paintObject(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame, bool isRoot);

void paintOwn(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame) {
    o.paintContent(cr, device, frame.budget);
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

void paintObject(cairo_t* cr, const DisplayObject& o, const Matrix& device, const Frame& frame, bool isRoot) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (!isRoot && o.isMask()) return;
    if (!isRoot && frame.items && paintedWhole(o)) {
        // Counted as one item: what it holds is painted with it, uncounted.
        if (frame.items->wanted())
            paintObject(cr, o, device, Frame{frame.root, frame.rootDevice, frame.budget, frame.hiddenUntil}, false);
        return;
    }
    if (frame.hiddenUntil && *frame.hiddenUntil && paintedWhole(o)) {
        if (&o != *frame.hiddenUntil) return;
        *frame.hiddenUntil = nullptr;
    }
    const bool group = o.alpha() < 1 || o.tint() || o.mask() || o.blend() != DisplayObject::Blend::Normal;
    // A drawing outside what this frame paints would change no pixel: its
    // raster is only asked for, so that the caches keep and drop what they
    // would for a whole frame, and not composited.
    if (!group && !o.isContainer() && o.treeBounds(device).grown(2).intersect(clipBox(cr)).empty &&
        o.markShown(device, frame.budget))
        return;
    if (!group) {
        if (auto* kept = frame.budget.keeps() ? keptPictureOf(o) : nullptr) {
            const bool painted = kept->paint(cr, o, device, [&](cairo_t* c, const Matrix& offset) {
                paintOwn(c, o, offset * device, Frame{frame.root, offset * frame.rootDevice, frame.budget, frame.hiddenUntil});
            });
            if (painted) return;
        }
        paintOwn(cr, o, device, frame);
        return;
    }
    int box[4];
    if (!groupBox(cr, o, device, frame, box)) return;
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

}  // namespace

// What stands still at the back of the stage (the background and the
// layers of a page around its characters, a screen under a question raised
// over it), kept as one picture: a frame copies it where it paints and
// paints only the items in front of it. The layers' own rasters are then
// no longer needed and make room for others. It holds the longest run of
// items from the back that painted the same in the last frames, and goes
// as soon as one of them changes.
struct Backdrop {
    const Stage* stage = nullptr;
    int width = 0, height = 0;
    std::uint32_t background = 0;
    // What each item showed last frame, back to front, and for how many
    // frames before it had shown the same.
    std::vector<std::uint64_t> shown;
    std::vector<int> ages;
    size_t held = 0;                 // items the picture holds
    size_t hidingItem = SIZE_MAX;    // the item that hides all before it, if any
    cairo_surface_t* picture = nullptr;

    void drop() {
        if (picture) cairo_surface_destroy(picture);
        picture = nullptr;
        held = 0;
    }
    ~Backdrop() { drop(); }
};

namespace {

// Frames an item must paint the same before it is kept in the picture (one
// that changes every other frame would be painted twice), and before the
// picture is painted again to take in more.
constexpr int kStillFrames = 2;
constexpr int kStillFramesToGrow = 30;

void collectShown(const DisplayObject& o, const Matrix& device, const DisplayObject* hiding,
                  std::vector<std::uint64_t>& shown, size_t& hidingItem) {
    if (!o.visible() || o.alpha() <= 0 || o.isMask()) return;
    if (paintedWhole(o)) {
        if (&o == hiding) hidingItem = shown.size();
        const auto paints = contentSignature(o);
        // What cannot be fingerprinted counts as changed: it ends the still run.
        shown.push_back(paints ? shownSignature(o, device, *paints) : 0);
        return;
    }
    for (const auto& c : static_cast<const Container&>(o).children())
        collectShown(*c, device * c->localMatrix(), hiding, shown, hidingItem);
}

// Items at the back that have shown the same for `frames` frames.
size_t stillRun(const Backdrop& b, int frames) {
    size_t n = 0;
    while (n < b.ages.size() && b.ages[n] >= frames) ++n;
    return n;
}

// Follows what each item shows, and where `hiding` (hidingDrawing) is among
// them; true when there is a picture of the still items at the back, or
// they are to be kept as one now.
bool followStage(Backdrop& b, const Stage& stage, const Matrix& m, int width, int height,
                 const DisplayObject* hiding) {
    std::vector<std::uint64_t> shown;
    b.hidingItem = SIZE_MAX;
    for (const auto& c : stage.children()) collectShown(*c, m * c->localMatrix(), hiding, shown, b.hidingItem);
    std::vector<int> ages(shown.size(), 0);
    if (b.stage == &stage && b.width == width && b.height == height && b.background == stage.background().rgb)
        for (size_t i = 0; i < shown.size() && i < b.shown.size(); ++i)
            if (shown[i] != 0 && shown[i] == b.shown[i]) ages[i] = b.ages[i] + 1;
    b.stage = &stage;
    b.width = width;
    b.height = height;
    b.background = stage.background().rgb;
    b.shown = std::move(shown);
    b.ages = std::move(ages);
    if (b.picture && (stillRun(b, 1) < b.held || stillRun(b, kStillFramesToGrow) > b.held)) b.drop();
    if (!b.picture) b.held = stillRun(b, kStillFrames);
    return b.held > 0;
}

void paintItems(cairo_t* cr, const Stage& stage, const Matrix& m, RasterBudget& budget, ItemRange range,
                const DisplayObject** hiddenUntil = nullptr) {
    const auto& children = stage.children();
    for (const auto& c : children)
        paintObject(cr, *c, m * c->localMatrix(), Frame{&stage, m, budget, hiddenUntil, &range}, false);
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

// Paints the background and the still items at the back from the kept
// picture, drawn first if need be; returns how many items it painted.
size_t paintBackdrop(Backdrop& b, RasterBudget& budget, cairo_t* cr, const Stage& stage, const Matrix& m,
                     const Rect& area) {
    if (!b.picture) {
        b.picture = createKeptSurface(b.width, b.height);
        // All of the stage's area, even when this frame paints only some of it.
        cairo_t* pc = cairo_create(b.picture);
        cairo_rectangle(pc, area.x, area.y, area.width, area.height);
        cairo_clip(pc);
        cairo_set_source_rgb(pc, stage.background().red(), stage.background().green(), stage.background().blue());
        cairo_paint(pc);
        paintItems(pc, stage, m, budget, ItemRange{0, b.held});
        cairo_destroy(pc);
    } else {
        size_t item = 0;
        for (const auto& c : stage.children()) keepHeld(*c, m * c->localMatrix(), budget, item, b.held);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, b.picture, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return b.held;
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
    if (followStage(*backdrop_, stage, m, width, height, hiddenUntil)) {
        // The backdrop is kept whole, whatever hides it, as it may be shown
        // again once nothing does; only a drawing in front of it hides any more.
        const size_t behind = paintBackdrop(*backdrop_, budget_, cr, stage, m, area);
        if (backdrop_->hidingItem < behind) hiddenUntil = nullptr;
        paintItems(cr, stage, m, budget_, ItemRange{behind}, &hiddenUntil);
    } else {
        cairo_set_source_rgb(cr, stage.background().red(), stage.background().green(), stage.background().blue());
        cairo_paint(cr);
        paintObject(cr, stage, m, Frame{&stage, m, budget_, &hiddenUntil}, true);
    }
    cairo_restore(cr);
}

}  // namespace engine
