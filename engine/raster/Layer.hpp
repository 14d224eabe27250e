#pragma once

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// An offscreen layer for an object drawn as a group (alpha, tint, mask).
// Surfaces are kept between frames and handed out again: a fresh
// full-screen surface every frame costs more in page faults and clearing
// than the drawing it holds.
//
// A layer covers a box of the target's device pixels and is addressed in
// those same pixels, so painters draw into it exactly as into the target.
// Layers nest; each is returned to the pool when it goes out of scope.
class Layer {
public:
    enum class Kind { Colour, Alpha };

    // A cleared layer over the device box, clipped to it.
    Layer(Kind kind, int x, int y, int width, int height);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    cairo_t* context() const { return cr_; }
    // Paint onto a target at the device pixels the layer covers.
    cairo_surface_t* surface() const { return surface_; }

private:
    Kind kind_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace engine
