#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Geometry.hpp"

namespace engine {

class DisplayObject;
class Event;
class Stage;

// Turns touch points into events on the display list.
//
// A touch goes to the topmost visible object under it that catches touches
// (a clip; a drawn leaf passes it to its clip), then bubbles up through its
// ancestors to the stage. Hidden objects and all they hold catch nothing.
// A tap is sent when a touch ends on the object it began on. The first touch
// that begins while no other is down is the primary one and also produces
// the pointer events. Drags bound to a touch point move before the move or
// end event of that point is sent, and end with the touch point.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : stage_(stage) {}

    void touchBegin(int id, Point stagePoint);
    void touchMove(int id, Point stagePoint);
    void touchEnd(int id, Point stagePoint);
    // Forgets every touch and its drags without sending anything (the
    // application lost focus).
    void cancelAll();

    // Gives the rest of a touch to `owner`: its moves, its end and (for the
    // primary touch) its pointer events go to `owner` alone and bubble from
    // there, wherever the finger goes, and it taps and clicks nothing. For a
    // gesture whose object leaves the screen while the finger is down.
    void claim(int id, DisplayObject& owner);

    void startDrag(DisplayObject& object, int id, bool lockCenter, std::optional<Rect> bounds);
    void stopDrag(DisplayObject& object, int id);
    void startPointerDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds);
    void stopPointerDrag(DisplayObject& object);

    // The object a touch at this point would go to (the stage if nothing else).
    DisplayObject* targetAt(Point stagePoint) const;
    size_t activeTouches() const { return touches_.size(); }
    bool isDown(int id) const { return touches_.count(id) > 0; }
    bool dragging(const DisplayObject& object) const;

    // Sends an event to `target` and then to each of its ancestors.
    static void bubble(DisplayObject& target, Event& event);

private:
    struct Touch {
        Point last;
        bool primary = false;
        std::weak_ptr<DisplayObject> beganOn;
        std::weak_ptr<DisplayObject> over;
        std::weak_ptr<DisplayObject> owner;
        bool claimed = false;
    };
    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Point offset;
        std::optional<Rect> bounds;
    };

    void moveDrags(int id, Point p, bool primary);
    static void moveDrag(Drag& drag, Point p);
    Drag makeDrag(DisplayObject& object, Point finger, bool lockCenter, std::optional<Rect> bounds) const;
    void send(std::string_view type, DisplayObject& target, int id, Point p, bool primary);
    // Where the touch's next event goes: its owner if claimed (nullptr when
    // the owner is gone), else what is under the finger.
    std::shared_ptr<DisplayObject> targetOf(const Touch& touch, Point p) const;

    Stage& stage_;
    std::map<int, Touch> touches_;
    std::multimap<int, Drag> drags_;
    std::optional<Drag> pointerDrag_;
    int primaryId_ = -1;
};

}  // namespace engine
