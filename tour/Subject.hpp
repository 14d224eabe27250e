#pragma once

#include <functional>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/events/TouchEvent.hpp"

namespace tour {

// What the tour walks through: a scene started on the headless backend
// that it can step, touch and picture.
class Subject {
public:
    virtual ~Subject() = default;

    virtual headless::HeadlessBackend& backend() = 0;
    // The root scene, or nullptr once it has left the stage.
    virtual engine::DisplayObject* root() const = 0;
    virtual bool exited() const = 0;
    virtual void stepFrame() = 0;
    virtual void touchBegin(int id, engine::Point p) = 0;
    virtual void touchEnd(int id, engine::Point p) = 0;
    virtual bool key(engine::KeyEvent::Key key) = 0;
    // Runs what the tour does to the book between frames (a jump to a
    // screen or a page); a subject that costs its frames counts it into
    // the next one.
    virtual void timed(const std::function<void()>& work) { work(); }
};

}  // namespace tour
