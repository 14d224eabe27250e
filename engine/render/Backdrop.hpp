#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Geometry.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class DisplayObject;
class Stage;

// What stands still at the back of the stage (the background and the
// layers of a page around its characters, a screen under a question raised
// over it), kept as one picture: a frame copies it where it paints and
// paints only the items in front of it. The layers' own rasters are then
// no longer needed and make room for others. It holds the longest run of
// items from the back that painted the same in the last frames, and goes
// as soon as one of them changes; items in front of it that have stood
// still long enough are painted onto it.
struct Backdrop {
    // Paints the stage's items `first` to `last` (PaintOrder, the last
    // left out) into `cr`.
    using PaintItems = std::function<void(cairo_t* cr, size_t first, size_t last)>;

    const Stage* stage = nullptr;
    int width = 0, height = 0;
    std::uint32_t background = 0;
    // What each item showed last frame, back to front, and for how many
    // frames before it had shown the same.
    std::vector<std::uint64_t> shown;
    std::vector<int> ages;
    size_t held = 0;                 // items the picture holds
    size_t painted = 0;              // of them, those painted into it so far
    size_t hidingItem = SIZE_MAX;    // the item that hides all before it, if any
    cairo_surface_t* picture = nullptr;

    Backdrop() = default;
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;
    ~Backdrop() { drop(); }

    void drop();

    // Follows what each item shows, and where `hiding` (hidingDrawing) is
    // among them; true when there is a picture of the still items at the
    // back, or they are to be kept as one now. `painting`: the frame paints
    // some of the target; only such a frame takes more items into the
    // picture, as painting it again costs as much as painting all of it.
    bool follow(const Stage& stage, const Matrix& m, int width, int height, const DisplayObject* hiding,
                bool painting);

    // Paints what the picture is to hold and does not yet (the background
    // and the still items at the back, or those taken in since); returns
    // how many items it holds. A frame then copies `picture` where it paints.
    size_t update(const Stage& stage, const Rect& area, const PaintItems& paintItems);
};

}  // namespace engine
