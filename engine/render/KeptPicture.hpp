#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/display/RenderMemo.hpp"
#include "engine/render/PaintSignature.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class DisplayObject;

// A subtree drawn from one picture of itself while it paints the same, its
// picture painted again only where a drawing in it grew when that is all
// that changed. Many layers and a blended drawing over them (a colouring
// board) then cost one composite a frame, however long the drawing gets.
class KeptPicture : public RenderMemo {
public:
    // Paints what `paintTree` paints into a context translated by a matrix.
    using PaintTree = std::function<void(cairo_t*, const Matrix& offset)>;

    KeptPicture() = default;
    ~KeptPicture() override;
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Paints `tree` (shown through `device`) onto `cr` from the picture;
    // false, with nothing painted, when the tree cannot be kept (a picture
    // code draws into, too large), so it is painted as usual.
    bool paint(cairo_t* cr, const DisplayObject& tree, const Matrix& device, const PaintTree& paintTree);
    void drop();

private:
    void repaint(const Rect& box, const PaintTree& paintTree);

    cairo_surface_t* surface_ = nullptr;
    Rect box_;  // the device pixels the picture covers
    Matrix device_;
    std::uint64_t signature_ = 0;
    std::vector<DrawingInTree> drawings_;
};

}  // namespace engine
