#pragma once

#include <optional>

#include "engine/core/Geometry.hpp"

namespace engine {

class DisplayObject;

// What moves dragged objects with the fingers; a stage is given one by what
// routes its touches, and an object reaches it through its stage.
class Drags {
public:
    virtual ~Drags() = default;
    virtual void startDrag(DisplayObject& object, int id, bool lockCenter, std::optional<Rect> bounds) = 0;
    virtual void stopDrag(DisplayObject& object, int id) = 0;
    virtual void startPointerDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds) = 0;
    virtual void stopPointerDrag(DisplayObject& object) = 0;
};

}  // namespace engine
