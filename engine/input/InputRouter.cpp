/*
 * Follows each finger by its id from touch-down to release, sends the matching events up the
 * display list and moves the objects dragged along. A new touch is hit-tested to a target and
 * recorded in `touches_`. Moves and releases then work from that record, and calls for an id that
 * is not in it do nothing. Handlers run in the middle of these steps and may call back in to start
 * or stop drags or claim the touch. So positions are recorded and drags moved before events go
 * out, and a touch is erased only after its release events.
 */
#include "engine/input/InputRouter.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/display/Container.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/input/FingertipSpot.hpp"

namespace engine {

InputRouter::InputRouter(Stage& stage) : stage_(stage) { stage_.setDrags(this); }

InputRouter::~InputRouter() {
    // A router created later for the same stage may have put itself there, and its registration
    // must stay.
    if (stage_.drags() == this) stage_.setDrags(nullptr);
}

namespace {
// The deepest object under the point, front to back, skipping what is hidden,
// masked away, used as a mask or closed to touches. `toStage` is the
// object's matrixToStage(), worked out on the way down: a finger dragged
// across a page hit-tests every object under it at every move.
DisplayObject* deepestHit(DisplayObject& o, Point stagePoint, const Matrix& toStage) {
    if (!o.visible() || !o.touchEnabled() || o.isMask()) return nullptr;
    // The mask is tested with the stage point, and a point outside it rules out the children as
    // well as the object's own content.
    if (o.mask() && !o.mask()->hitTestPoint(stagePoint, true)) return nullptr;
    // Squashed flat, it covers nothing (and has no inverse to map the point with).
    if (toStage.determinant() == 0) return nullptr;
    if (o.isContainer()) {
        const auto& kids = static_cast<Container&>(o).children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            // The stage's own transform is not part of its children's.
            const Matrix kidToStage = o.parent() ? toStage * (*it)->localMatrix() : (*it)->localMatrix();
            // Children are asked before the object's own content, so a container is hit itself
            // only where no child is.
            if (DisplayObject* hit = deepestHit(**it, stagePoint, kidToStage)) return hit;
        }
    }
    // `hitContent` expects the object's own coordinates, hence the inverse, which the determinant
    // test above guarantees exists.
    return o.hitContent(toStage.inverted().apply(stagePoint)) ? &o : nullptr;
}

// Whether `object` is `target` or holds it.
bool reaches(const DisplayObject* target, const DisplayObject& object) {
    // A null target, such as an expired touch origin, skips the loop and counts as reaching
    // nothing.
    for (const DisplayObject* o = target; o; o = o->parent())
        if (o == &object) return true;
    return false;
}
}  // namespace

DisplayObject* InputRouter::targetAt(Point p) const {
    // What lies beyond the screen's edges cannot be touched there, though a
    // finger lifting at an edge still lets go of what it holds.
    if (p.x < 0 || p.y < 0 || p.x > stage_.stageWidth() || p.y > stage_.stageHeight()) return &stage_;
    DisplayObject* hit = deepestHit(stage_, p, stage_.matrixToStage());
    if (!hit) return &stage_;
    // Climbs from the hit to the nearest interactive object. The walk after it goes on to the root
    // and overwrites `target` each time, so the outermost ancestor that keeps its children's
    // touches wins.
    DisplayObject* target = hit;
    while (target && !target->interactive()) target = target->parent();
    // An ancestor that keeps its children's touches takes them.
    for (DisplayObject* a = target ? target->parent() : nullptr; a; a = a->parent())
        if (!static_cast<Container*>(a)->touchChildren()) target = a;
    return target ? target : &stage_;
}

std::optional<Point> InputRouter::touchPointOn(const DisplayObject& object) const {
    const Rect box = object.bounds(nullptr);
    if (!box.intersects(Rect::of(0, 0, stage_.stageWidth(), stage_.stageHeight()))) return std::nullopt;
    // The second test runs a full hit test for each point tried, so anything lying in front of the
    // object rules that point out.
    return FingertipSpot::find(
        box, [&](Point p) { return object.hitTestPoint(p, true); },
        [&](Point p) { return reaches(targetAt(p), object); });
}

void InputRouter::bubble(DisplayObject& target, Event& event, const DisplayObject* stopAt) {
    // The path is fixed and held by shared pointers before any handler runs, so a handler that
    // takes objects off the list neither changes who hears the event nor destroys an object still
    // to come.
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* o = &target; o && o != stopAt; o = o->parent()) path.push_back(o->shared_from_this());
    event.setTarget(&target);
    for (auto& o : path) {
        o->dispatch(event);
        // Tested after the dispatch, so an event that does not bubble still reaches its target.
        if (event.propagationStopped() || !event.bubbles()) break;
    }
}

void InputRouter::send(std::string_view type, DisplayObject& target, int id, Point p, bool primary,
                       const DisplayObject* stopAt) {
    TouchEvent e(type, id, p, primary);
    bubble(target, e, stopAt);
}

void InputRouter::touchBegin(int id, Point p) {
    // An id that begins again without an end is first released at its last known point, so its
    // drags and events are closed before the record is replaced.
    if (touches_.count(id)) touchEnd(id, touches_[id].last);
    // Must be read before the new record is inserted. If the primary finger lifts while a second
    // stays down, a third finger is not primary either.
    bool primary = touches_.empty();
    if (primary) primaryId_ = id;
    auto target = targetAt(p)->shared_from_this();
    // Recorded before the events go out, so that their handlers can already claim this touch or
    // start a drag with its id.
    touches_[id] = Touch{p, primary, target, target, {}, false, {}};
    send(events::TouchBegin, *target, id, p, primary);
    if (primary) send(events::PointerDown, *target, id, p, true);
}

std::shared_ptr<DisplayObject> InputRouter::targetOf(const Touch& touch, Point p) const {
    if (touch.claimed) return touch.owner.lock();
    return targetAt(p)->shared_from_this();
}

void InputRouter::claim(int id, DisplayObject& owner) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.claimed = true;
    it->second.owner = owner.weak_from_this();
}

void InputRouter::touchMove(int id, Point p) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.last = p;
    // Copied, because a handler below may end the touch and leave `it` invalid.
    bool primary = it->second.primary;
    // Drags move first, so the hit test on the next line sees the dragged object at its new place.
    moveDrags(id, p, primary);
    auto target = targetOf(it->second, p);
    if (!target) return;
    auto previous = it->second.over.lock();
    it->second.over = target;
    if (previous && previous != target && !it->second.claimed) send(events::TouchOut, *previous, id, p, primary);
    send(events::TouchMove, *target, id, p, primary);
    if (primary) send(events::PointerMove, *target, id, p, true);
}

void InputRouter::touchEnd(int id, Point p) { release(id, p, true); }

void InputRouter::touchCancel(int id) {
    auto it = touches_.find(id);
    if (it != touches_.end()) release(id, it->second.last, false);
}

void InputRouter::cancelAll() {
    std::vector<int> ids;
    // The ids are copied because each cancel erases from `touches_`.
    for (const auto& [id, touch] : touches_) ids.push_back(id);
    for (int id : ids) touchCancel(id);
}

bool InputRouter::wasLetGo(const Touch& touch, const DisplayObject& object) {
    // Compares locked pointers, so an object that is gone matches nothing, even if a new one has
    // its address.
    return std::any_of(touch.letGo.begin(), touch.letGo.end(),
                       [&](const auto& w) { return w.lock().get() == &object; });
}

DisplayObject* InputRouter::holder(const Touch& touch) const {
    auto origin = touch.beganOn.lock();
    DisplayObject* held = origin.get();
    const DisplayObject* top = nullptr;
    for (DisplayObject* o = origin.get(); o; o = o->parent()) {
        // The walk does not stop at the first match, so the highest object taken away decides.
        // With a button in a panel in a page, hiding the panel gives the page, even if the button
        // was let go too.
        if (!o->visible() || wasLetGo(touch, *o)) held = o->parent();
        top = o;
    }
    // A chain that does not end at the stage was taken off it, and one whose origin is gone is
    // empty; both fall back to the stage.
    return top == &stage_ && held ? held : &stage_;
}

bool InputRouter::pressedByOther(int id, const DisplayObject& object) const {
    for (const auto& [other, touch] : touches_)
        if (other != id && reaches(touch.beganOn.lock().get(), object)) return true;
    return false;
}

InputRouter::Release InputRouter::releaseOf(const Touch& touch, int id, Point p, bool lifted) const {
    Release r;
    if (touch.claimed) {
        r.held = touch.owner.lock();
        return r;
    }
    r.held = holder(touch)->shared_from_this();
    if (!lifted) return r;
    auto over = targetAt(p)->shared_from_this();
    // A tap needs the finger to lift over the object it began on, and that object not to have been
    // taken from it meanwhile.
    r.tapped = over == touch.beganOn.lock() && over == r.held;
    // What the finger lifts over hears of it too, each ancestor once: the
    // climb stops where the release of the held object has been already.
    std::vector<const DisplayObject*> reached;
    // For example, with buttons A and B on one page, a touch from A lifted over B reaches A, the
    // page and the stage, then B alone, because the climb from B stops at the page.
    for (DisplayObject* o = r.held.get(); o; o = o->parent()) reached.push_back(o);
    DisplayObject* o = over.get();
    for (; o && std::find(reached.begin(), reached.end(), o) == reached.end(); o = o->parent())
        if (pressedByOther(id, *o)) return r;  // that is another finger's to release
    if (o == over.get()) return r;
    r.over = over;
    r.overStopsAt = o;
    return r;
}

void InputRouter::release(int id, Point p, bool lifted) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.last = p;
    const bool primary = it->second.primary;
    if (lifted) moveDrags(id, p, primary);
    // The receivers are settled before the first event, so what the handlers move or hide does not
    // redirect the later ones.
    const Release r = releaseOf(it->second, id, p, lifted);
    releasing_ = id;
    releasedDrags_.clear();
    // Only drags the finger picked up itself are judged later. They are copied because handlers
    // may erase the originals through `stopDrag`.
    for (auto [d, end] = drags_.equal_range(id); d != end; ++d)
        if (d->second.picked) releasedDrags_.push_back(d->second);
    auto sendAll = [&](std::string_view type) {
        if (r.held) send(type, *r.held, id, p, primary);
        if (r.over) send(type, *r.over, id, p, primary, r.overStopsAt);
    };
    sendAll(events::TouchEnd);
    if (r.tapped) send(events::TouchTap, *r.held, id, p, primary);
    if (primary) {
        sendAll(events::PointerUp);
        if (r.tapped) send(events::Click, *r.held, id, p, true);
    }
    touches_.erase(id);
    drags_.erase(id);
    if (primary) {
        primaryId_ = -1;
        pointerDrag_.reset();
    }
    releasing_ = -1;
    // Runs after the drags are erased, since `dragging` would otherwise still count this finger.
    // The list is emptied first, so no entry is judged twice.
    for (const auto& d : std::exchange(releasedDrags_, {})) keepWithinReach(d);
}

void InputRouter::keepWithinReach(const Drag& drag) const {
    auto o = drag.object.lock();
    // Taken meanwhile (hidden, given away, off the stage), or by another finger.
    if (!o || !o->visibleOnStage() || dragging(*o) || touchPointOn(*o)) return;
    o->setPosition(drag.pickedUpAt);
}

InputRouter::Drag InputRouter::makeDrag(DisplayObject& object, Point finger, bool lockCenter,
                                        std::optional<Rect> bounds) const {
    Drag d{object.weak_from_this(), {0, 0}, bounds, {object.x(), object.y()}};
    if (!lockCenter && object.parent()) {
        Point local = object.parent()->globalToLocal(finger);
        // Keeps the grip: an object at x 100 taken at local x 90 gets offset 10, so a finger at
        // 200 puts it at 210. With `lockCenter` the offset stays zero.
        d.offset = {object.x() - local.x, object.y() - local.y};
    }
    return d;
}

void InputRouter::startDrag(DisplayObject& object, int id, bool lockCenter, std::optional<Rect> bounds) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Drag d = makeDrag(object, it->second.last, lockCenter, bounds);
    d.picked = reaches(it->second.beganOn.lock().get(), object);
    // One finger at a time: a second one takes the object from the first,
    // and from where the first picked it up.
    for (const auto& [other, held] : drags_)
        if (held.object.lock().get() == &object) d.pickedUpAt = held.pickedUpAt;
    // Also ends this finger's own earlier drag of the object. Each `stopDrag` notes the object as
    // let go, and the next line removes that note for the finger that now takes it.
    for (auto& [other, touch] : touches_) stopDrag(object, other);
    std::erase_if(it->second.letGo, [&](const auto& w) { return w.lock().get() == &object; });
    if (lockCenter) moveDrag(d, it->second.last);
    drags_.emplace(id, d);
}

void InputRouter::stopDrag(DisplayObject& object, int id) {
    auto [first, last] = drags_.equal_range(id);
    for (auto it = first; it != last;) {
        auto o = it->second.object.lock();
        if (o.get() == &object) {
            if (auto touch = touches_.find(id); touch != touches_.end())
                touch->second.letGo.push_back(object.weak_from_this());
        }
        // Drags whose object no longer exists are cleared out along the way.
        it = (!o || o.get() == &object) ? drags_.erase(it) : std::next(it);
    }
    // Let go by the handlers of its own release: judged as they leave it.
    if (id != releasing_) return;
    auto d = std::find_if(releasedDrags_.begin(), releasedDrags_.end(),
                          [&](const Drag& r) { return r.object.lock().get() == &object; });
    if (d == releasedDrags_.end()) return;
    // Copied and removed before judging, so the end of `release` does not judge it again.
    const Drag released = *d;
    releasedDrags_.erase(d);
    keepWithinReach(released);
}

void InputRouter::startPointerDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds) {
    auto it = touches_.find(primaryId_);
    Point finger = it != touches_.end() ? it->second.last : Point{object.x(), object.y()};
    // There is one pointer drag at a time, and a new one replaces the last.
    pointerDrag_ = makeDrag(object, finger, lockCenter, bounds);
}

void InputRouter::stopPointerDrag(DisplayObject& object) {
    if (pointerDrag_ && pointerDrag_->object.lock().get() == &object) pointerDrag_.reset();
}

bool InputRouter::dragging(const DisplayObject& object) const {
    for (const auto& [id, d] : drags_)
        if (d.object.lock().get() == &object) return true;
    return pointerDrag_ && pointerDrag_->object.lock().get() == &object;
}

void InputRouter::moveDrag(Drag& drag, Point p) {
    auto o = drag.object.lock();
    if (!o || !o->parent()) return;
    Point local = o->parent()->globalToLocal(p);
    double x = local.x + drag.offset.x, y = local.y + drag.offset.y;
    if (drag.bounds) {
        // The limits apply to the object's position in its parent, after the offset: with x limits
        // 0 to 100, local x 130 and offset -10 give 120, held at 100. `std::clamp` needs the lower
        // limit not to exceed the upper.
        x = std::clamp(x, drag.bounds->x, drag.bounds->right());
        y = std::clamp(y, drag.bounds->y, drag.bounds->bottom());
    }
    o->setPosition({x, y});
}

void InputRouter::moveDrags(int id, Point p, bool primary) {
    auto [first, last] = drags_.equal_range(id);
    for (auto it = first; it != last; ++it) moveDrag(it->second, p);
    if (primary && pointerDrag_) moveDrag(*pointerDrag_, p);
}

}  // namespace engine
