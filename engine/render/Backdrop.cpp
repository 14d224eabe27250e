#include "engine/render/Backdrop.hpp"

#include <cairo.h>

#include "engine/display/Container.hpp"
#include "engine/display/Stage.hpp"
#include "engine/raster/KeptSurface.hpp"
#include "engine/render/PaintOrder.hpp"
#include "engine/render/PaintSignature.hpp"

namespace engine {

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

}  // namespace

void Backdrop::drop() {
    if (picture) cairo_surface_destroy(picture);
    picture = nullptr;
    held = 0;
    painted = 0;
}

bool Backdrop::follow(const Stage& s, const Matrix& m, int w, int h, const DisplayObject* hiding, bool painting) {
    std::vector<std::uint64_t> now;
    hidingItem = SIZE_MAX;
    for (const auto& c : s.children()) collectShown(*c, m * c->localMatrix(), hiding, now, hidingItem);
    std::vector<int> nowAges(now.size(), 0);
    if (stage == &s && width == w && height == h && background == s.background().rgb)
        for (size_t i = 0; i < now.size() && i < shown.size(); ++i)
            if (now[i] != 0 && now[i] == shown[i]) nowAges[i] = ages[i] + 1;
    stage = &s;
    width = w;
    height = h;
    background = s.background().rgb;
    shown = std::move(now);
    ages = std::move(nowAges);
    if (picture && stillRun(*this, 1) < held) drop();
    // Items in front that have stood still a while are painted over what it
    // holds: the picture then is what painting all of them again would be.
    // A frame that paints nothing walks them for next to nothing, and would
    // pay for all of the picture: the still screen it shows never repaints.
    if (!picture || (painting && stillRun(*this, kStillFramesToGrow) > held)) held = stillRun(*this, kStillFrames);
    return held > 0;
}

size_t Backdrop::update(const Stage& s, const Rect& area, const PaintItems& paintItems) {
    if (!picture || painted < held) {
        const bool fresh = !picture;
        if (fresh) picture = createKeptSurface(width, height);
        // All of the stage's area, even when this frame paints only some of it.
        cairo_t* pc = cairo_create(picture);
        cairo_rectangle(pc, area.x, area.y, area.width, area.height);
        cairo_clip(pc);
        if (fresh) {
            cairo_set_source_rgb(pc, s.background().red(), s.background().green(), s.background().blue());
            cairo_paint(pc);
        }
        paintItems(pc, painted, held);
        cairo_destroy(pc);
        painted = held;
    }
    return held;
}

}  // namespace engine
