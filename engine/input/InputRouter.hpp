#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/display/Drags.hpp"

namespace engine {

class DisplayObject;
class Event;
class Stage;

// Turns touch points into events on the display list.
//
// A touch goes to the topmost visible object under it that catches touches
// (a clip; a drawn leaf passes it to its clip), then bubbles up through its
// ancestors to the stage. Hidden objects and all they hold catch nothing, nor
// does anything beyond the edges of the stage.
// Moves go to what lies under the finger. The release goes to the object the
// touch began on, wherever the finger lifts, and also to what it lifts over;
// a tap is sent when a touch ends on the object it began on. The first touch
// that begins while no other is down is the primary one and also produces
// the pointer events. Drags bound to a touch point move before the move or
// end event of that point is sent, and end with the touch point; an object
// follows one touch point at a time. An object a finger picked up and let go
// where no finger could take it again (under a button, off the screen) goes
// back to where it was picked up, judged once the release's handlers have
// let go of it, or have run.
class InputRouter : public Drags {
public:
    explicit InputRouter(Stage& stage);
    ~InputRouter() override;
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    void touchBegin(int id, Point stagePoint);
    void touchMove(int id, Point stagePoint);
    void touchEnd(int id, Point stagePoint);
    // The system took the touch away: it is released where it began, and
    // taps, clicks and lifts over nothing.
    void touchCancel(int id);
    // Cancels every touch (the application lost focus).
    void cancelAll();

    // Gives the rest of a touch to `owner`: its moves, its end and (for the
    // primary touch) its pointer events go to `owner` alone and bubble from
    // there, wherever the finger goes, and it taps and clicks nothing. For a
    // gesture whose object leaves the screen while the finger is down.
    void claim(int id, DisplayObject& owner);

    void startDrag(DisplayObject& object, int id, bool lockCenter, std::optional<Rect> bounds) override;
    void stopDrag(DisplayObject& object, int id) override;
    void startPointerDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds) override;
    void stopPointerDrag(DisplayObject& object) override;

    // The object a touch at this point would go to (the stage if nothing
    // else, as off the stage).
    DisplayObject* targetAt(Point stagePoint) const;
    // Where a finger touching `object` lands: the centre of a fingertip's
    // room on the stage where every touch reaches it (or something it
    // holds), the one round the centre of its box if that is free, else the
    // nearest (FingertipSpot); none when a finger cannot take it.
    std::optional<Point> touchPointOn(const DisplayObject& object) const;
    size_t activeTouches() const { return touches_.size(); }
    bool dragging(const DisplayObject& object) const;

    // Sends an event to `target` and then to each of its ancestors, up to
    // (not including) `stopAt`.
    static void bubble(DisplayObject& target, Event& event, const DisplayObject* stopAt = nullptr);

private:
    struct Touch {
        Point last;
        bool primary = false;
        std::weak_ptr<DisplayObject> beganOn;
        std::weak_ptr<DisplayObject> over;
        std::weak_ptr<DisplayObject> owner;
        bool claimed = false;
        // What code took from this finger while it was down: objects whose
        // drag by it was ended, or taken over by another finger.
        std::vector<std::weak_ptr<DisplayObject>> letGo;
    };
    // The objects a release is sent to: `held`, and its ancestors, get it
    // first; then `over` and its ancestors up to the first that `held` reached.
    struct Release {
        std::shared_ptr<DisplayObject> held;
        std::shared_ptr<DisplayObject> over;
        const DisplayObject* overStopsAt = nullptr;
        bool tapped = false;
    };
    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Point offset;
        std::optional<Rect> bounds;
        // Where it was, in its parent, when a finger picked it up: the first
        // finger, when another took it over.
        Point pickedUpAt;
        // Picked up by the finger itself (the touch began on it), not made to
        // follow a touch that began elsewhere.
        bool picked = false;
    };

    void moveDrags(int id, Point p, bool primary);
    static void moveDrag(Drag& drag, Point p);
    Drag makeDrag(DisplayObject& object, Point finger, bool lockCenter, std::optional<Rect> bounds) const;
    void send(std::string_view type, DisplayObject& target, int id, Point p, bool primary,
              const DisplayObject* stopAt = nullptr);
    void release(int id, Point p, bool lifted);
    Release releaseOf(const Touch& touch, int id, Point p, bool lifted) const;
    // What the touch began on, or, if that was taken from the finger (hidden,
    // taken off the stage, let go), the nearest ancestor above what was taken.
    DisplayObject* holder(const Touch& touch) const;
    static bool wasLetGo(const Touch& touch, const DisplayObject& object);
    // Puts a picked-up object that its release leaves out of every finger's
    // reach back where it was picked up.
    void keepWithinReach(const Drag& drag) const;
    // Whether another finger than `id` is down on `object` or inside it.
    bool pressedByOther(int id, const DisplayObject& object) const;
    // Where the touch's next event goes: its owner if claimed (nullptr when
    // the owner is gone), else what is under the finger.
    std::shared_ptr<DisplayObject> targetOf(const Touch& touch, Point p) const;

    Stage& stage_;
    std::map<int, Touch> touches_;
    std::multimap<int, Drag> drags_;
    std::optional<Drag> pointerDrag_;
    int primaryId_ = -1;
    // The touch being released, and the drags it picked up that its
    // handlers have not let go of yet.
    int releasing_ = -1;
    std::vector<Drag> releasedDrags_;
};

}  // namespace engine
