#include "backends/desktop/WindowFit.hpp"

#include <algorithm>

namespace desktop {

WindowBox fitWindow(const WindowBox& usable, const WindowFrame& frame, int shapeWidth, int shapeHeight) {
    int roomWidth = std::max(1, usable.width - frame.left - frame.right);
    int roomHeight = std::max(1, usable.height - frame.top - frame.bottom);
    WindowBox box;
    // Whole pixels on both sides, never past the room: the width the height
    // allows, or the height the width allows.
    if (long(roomWidth) * shapeHeight <= long(roomHeight) * shapeWidth) {
        box.width = roomWidth;
        box.height = std::max(1, int(long(roomWidth) * shapeHeight / shapeWidth));
    } else {
        box.height = roomHeight;
        box.width = std::max(1, int(long(roomHeight) * shapeWidth / shapeHeight));
    }
    box.x = usable.x + frame.left + (roomWidth - box.width) / 2;
    box.y = usable.y + frame.top + (roomHeight - box.height) / 2;
    return box;
}

}  // namespace desktop
