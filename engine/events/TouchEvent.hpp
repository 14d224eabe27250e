#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/events/Event.hpp"

namespace engine {

// Touch and pointer events. The primary touch point also produces the pointer
// events (pointerDown, pointerUp, pointerMove, click) with the same id.
class TouchEvent : public Event {
public:
    TouchEvent(std::string_view type, int touchPointId, Point stagePoint, bool primary)
        : Event(type, true), touchPointId_(touchPointId), stage_(stagePoint), primary_(primary) {}

    int touchPointId() const { return touchPointId_; }
    Point stagePoint() const { return stage_; }
    double stageX() const { return stage_.x; }
    bool isPrimaryTouchPoint() const { return primary_; }

private:
    int touchPointId_;
    Point stage_;
    bool primary_;
};

// Device keys. Back is cancelable: preventDefault() keeps the application running.
class KeyEvent : public Event {
public:
    enum class Key { Back, Menu, Other };
    explicit KeyEvent(Key key) : Event(events::KeyDown, false, true), key_(key) {}
    Key key() const { return key_; }

private:
    Key key_;
};

}  // namespace engine
