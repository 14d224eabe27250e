#pragma once

namespace desktop {

struct WindowBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// What the window manager adds around a window: its title bar and edges.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The largest window of the stage's shape whose frame fits inside `usable`
// (a display less its panels), centred there; the box is the window's own
// area, without its frame.
WindowBox fitWindow(const WindowBox& usable, const WindowFrame& frame, int shapeWidth, int shapeHeight);

}  // namespace desktop
