#pragma once

namespace engine {

// What a renderer keeps with a display object from one frame to the next.
// The display list only holds it, so it needs to know nothing of drawing.
class RenderMemo {
public:
    virtual ~RenderMemo() = default;
};

}  // namespace engine
