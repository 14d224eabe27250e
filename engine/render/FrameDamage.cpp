/*
 * Compares the items the stage paints now with those of the last call, by hash key, and turns the
 * differences into pixel boxes. `update` walks the children in painting order; `walk` hands
 * drawings and groups to `item`, which looks their keys up in `seen_`. A new key reports its box
 * at once, a known one is marked, and the sweep after the walk reports the boxes left unmarked.
 * `previous_` and `hiddenUntil_` must be set before the walk, and the sweep resets the marks for
 * the next call.
 */
#include "engine/render/FrameDamage.hpp"

#include <cairo.h>

#include <cmath>

#include "engine/display/Container.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/PaintOrder.hpp"
#include "engine/render/PaintSignature.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {

// Beyond this share of the target, painting all of it costs no more.
constexpr double kMostOfTarget = 0.6;

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xFF)) * 0x100000001B3ULL;
    return h;
}

}  // namespace

void FrameDamage::item(const DisplayObject& o, const Matrix& device, std::uint64_t paints,
                       std::vector<Rect>& changed) {
    Rect box = o.treeBounds(device);
    if (box.empty) return;
    box = box.grown(2);
    // The address of the object goes in last, so two objects painting alike at one place keep
    // separate entries. An object that moves gets a new key: its new box is reported here, its old
    // one by the sweep in `update`.
    const std::uint64_t key = mix(mix(shownSignature(o, device, paints), previous_),
                                  std::uint64_t(reinterpret_cast<std::uintptr_t>(&o)));
    previous_ = std::uint64_t(reinterpret_cast<std::uintptr_t>(&o));
    auto [it, fresh] = seen_.try_emplace(key, Seen{box, true});
    if (fresh) changed.push_back(box);
    else it->second.seenNow = true;
}

void FrameDamage::walk(const DisplayObject& o, const Matrix& device, std::vector<Rect>& changed) {
    if (!o.visible() || o.alpha() <= 0 || o.isMask()) return;
    if (paintedAsGroup(o) || !o.isContainer()) {
        // Items before the hiding drawing return without being marked, so the sweep reports their
        // old boxes once and forgets them.
        if (hiddenUntil_) {
            if (&o != hiddenUntil_) return;
            hiddenUntil_ = nullptr;
        }
        auto paints = contentSignature(o);
        // A fresh number makes a key not seen last frame, which is how an item without a
        // fingerprint counts as changed.
        item(o, device, paints ? *paints : mix(0, ++unknown_), changed);
        return;
    }
    for (const auto& c : static_cast<const Container&>(o).children()) walk(*c, device * c->localMatrix(), changed);
}

std::vector<Rect> FrameDamage::update(const Stage& stage, int width, int height) {
    const Rect whole = Rect::of(0, 0, width, height);
    const bool fresh = stage_ != &stage || width != width_ || height != height_ ||
                       stage.background().rgb != background_;
    if (fresh) seen_.clear();
    background_ = stage.background().rgb;
    stage_ = &stage;
    width_ = width;
    height_ = height;
    std::vector<Rect> changed;
    previous_ = 0;
    const Matrix m = Renderer::stageToTarget(stage, width, height);
    hiddenUntil_ = hidingDrawing(stage, m, Renderer::stageArea(stage, m));
    for (const auto& c : stage.children()) walk(*c, m * c->localMatrix(), changed);
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (!it->second.seenNow) {
            changed.push_back(it->second.box);
            it = seen_.erase(it);
        } else {
            it->second.seenNow = false;
            ++it;
        }
    }
    // Returning sooner would leave `seen_` empty, and the next frame would have nothing to compare
    // with.
    if (fresh) return {whole};
    // Whole pixels, merged where they overlap.
    cairo_region_t* region = cairo_region_create();
    for (const Rect& r : changed) {
        Rect in = r.intersect(whole);
        if (in.empty) continue;
        // Rounded outwards: a box from 10.4 to 20.2 becomes pixels 10 to 21, a width of 11.
        int x = int(std::floor(in.x)), y = int(std::floor(in.y));
        cairo_rectangle_int_t px{x, y, int(std::ceil(in.right())) - x, int(std::ceil(in.bottom())) - y};
        cairo_region_union_rectangle(region, &px);
    }
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(region, &extents);
    std::vector<Rect> boxes;
    // On a 100 x 100 target, two 10 x 10 boxes in opposite corners have extents of 10000 pixels,
    // over the limit of 6000, but an area of 200, so the two boxes are kept.
    if (double(extents.width) * extents.height > kMostOfTarget * width * height) {
        // Two far corners changing: their boxes, not all between them.
        long area = 0;
        for (int i = 0; i < cairo_region_num_rectangles(region); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(region, i, &r);
            area += long(r.width) * r.height;
        }
        if (double(area) > kMostOfTarget * width * height) {
            cairo_region_destroy(region);
            return {whole};
        }
    }
    for (int i = 0; i < cairo_region_num_rectangles(region); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, i, &r);
        boxes.push_back(Rect::of(r.x, r.y, r.width, r.height));
    }
    cairo_region_destroy(region);
    return boxes;
}

}  // namespace engine
