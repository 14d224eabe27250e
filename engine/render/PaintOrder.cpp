#include "engine/render/PaintOrder.hpp"

#include <cmath>

#include "engine/display/ArtShape.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

namespace {

// The whole pixels inside a box of the target.
Rect innerPixels(const Rect& r) {
    const double left = std::ceil(r.x), top = std::ceil(r.y);
    const double right = std::floor(r.right()), bottom = std::floor(r.bottom());
    if (right <= left || bottom <= top) return {};
    return Rect::of(left, top, right - left, bottom - top);
}

// The whole pixels an authored drawing paints opaque under `device`. From a
// raster of its own pose it is blitted at the translation rounded to whole
// pixels; without one (pushed out, say) it is drawn again, blitted so or
// painted where it stands, so only the pixels opaque both ways count. A pose
// shown mapped from another raster is sampled across its edges: it hides
// nothing.
Rect opaquePixels(const ArtShape& shape, const Matrix& device) {
    const VectorArt* art = shape.art();
    if (!art || art->opaqueBox().empty || device.b != 0 || device.c != 0) return {};
    const bool held = art->holdsRaster(device);
    if (!held && art->showsMapped(device)) return {};
    Matrix placed = device;
    placed.tx = std::round(device.tx);
    placed.ty = std::round(device.ty);
    const Rect blitted = innerPixels(placed.apply(art->opaqueBox()));
    return held ? blitted : blitted.intersect(innerPixels(device.apply(art->opaqueBox())));
}

bool hides(const Rect& opaque, const Rect& area) {
    return !opaque.empty && opaque.x <= std::floor(area.x) && opaque.y <= std::floor(area.y) &&
           opaque.right() >= std::ceil(area.right()) && opaque.bottom() >= std::ceil(area.bottom());
}

void findHiding(const DisplayObject& o, const Matrix& device, const Rect& area, const DisplayObject*& last) {
    if (!o.visible() || o.alpha() <= 0 || o.isMask() || paintedAsGroup(o)) return;
    if (o.isContainer()) {
        for (const auto& c : static_cast<const Container&>(o).children())
            findHiding(*c, device * c->localMatrix(), area, last);
        return;
    }
    if (auto* shape = dynamic_cast<const ArtShape*>(&o); shape && hides(opaquePixels(*shape, device), area))
        last = &o;
}

}  // namespace

bool paintedAsGroup(const DisplayObject& o) {
    if (o.alpha() < 1 || o.tint() || o.mask() || o.blend() != DisplayObject::Blend::Normal) return true;
    return o.isContainer() && static_cast<const Container&>(o).keptAsPicture();
}

bool paintedWhole(const DisplayObject& o) { return !o.isContainer() || paintedAsGroup(o); }

const DisplayObject* hidingDrawing(const Stage& stage, const Matrix& stageToTarget, const Rect& area) {
    const DisplayObject* last = nullptr;
    for (const auto& c : stage.children()) findHiding(*c, stageToTarget * c->localMatrix(), area, last);
    return last;
}

}  // namespace engine
