#include "engine/input/InputRouter.hpp"

#include <algorithm>
#include <vector>

#include "engine/display/Container.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace engine {

InputRouter::InputRouter(Stage& stage) : stage_(stage) { stage_.setDrags(this); }

InputRouter::~InputRouter() {
    if (stage_.drags() == this) stage_.setDrags(nullptr);
}

namespace {
// The deepest object under the point, front to back, skipping what is hidden,
// masked away, used as a mask or closed to touches. `toStage` is the
// object's matrixToStage(), worked out on the way down: a finger dragged
// across a page hit-tests every object under it at every move.
DisplayObject* deepestHit(DisplayObject& o, Point stagePoint, const Matrix& toStage) {
    if (!o.visible() || !o.touchEnabled() || o.isMask()) return nullptr;
    if (o.mask() && !o.mask()->hitTestPoint(stagePoint, true)) return nullptr;
    // Squashed flat, it covers nothing (and has no inverse to map the point with).
    if (toStage.determinant() == 0) return nullptr;
    if (o.isContainer()) {
        const auto& kids = static_cast<Container&>(o).children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            // The stage's own transform is not part of its children's.
            const Matrix kidToStage = o.parent() ? toStage * (*it)->localMatrix() : (*it)->localMatrix();
            if (DisplayObject* hit = deepestHit(**it, stagePoint, kidToStage)) return hit;
        }
    }
    return o.hitContent(toStage.inverted().apply(stagePoint)) ? &o : nullptr;
}
}  // namespace

DisplayObject* InputRouter::targetAt(Point p) const {
    DisplayObject* hit = deepestHit(stage_, p, stage_.matrixToStage());
    if (!hit) return &stage_;
    DisplayObject* target = hit;
    while (target && !target->interactive()) target = target->parent();
    // An ancestor that keeps its children's touches takes them.
    for (DisplayObject* a = target ? target->parent() : nullptr; a; a = a->parent())
        if (!static_cast<Container*>(a)->touchChildren()) target = a;
    return target ? target : &stage_;
}

void InputRouter::bubble(DisplayObject& target, Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* o = &target; o; o = o->parent()) path.push_back(o->shared_from_this());
    event.setTarget(&target);
    for (auto& o : path) {
        o->dispatch(event);
        if (event.propagationStopped() || !event.bubbles()) break;
    }
}

void InputRouter::send(std::string_view type, DisplayObject& target, int id, Point p, bool primary) {
    TouchEvent e(type, id, p, primary);
    bubble(target, e);
}

void InputRouter::touchBegin(int id, Point p) {
    if (touches_.count(id)) touchEnd(id, touches_[id].last);
    bool primary = touches_.empty();
    if (primary) primaryId_ = id;
    auto target = targetAt(p)->shared_from_this();
    touches_[id] = Touch{p, primary, target, target, {}, false};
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
    bool primary = it->second.primary;
    moveDrags(id, p, primary);
    auto target = targetOf(it->second, p);
    if (!target) return;
    auto previous = it->second.over.lock();
    it->second.over = target;
    if (previous && previous != target && !it->second.claimed) send(events::TouchOut, *previous, id, p, primary);
    send(events::TouchMove, *target, id, p, primary);
    if (primary) send(events::PointerMove, *target, id, p, true);
}

void InputRouter::touchEnd(int id, Point p) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Touch touch = it->second;
    touch.last = p;
    moveDrags(id, p, touch.primary);
    auto target = targetOf(touch, p);
    bool tapped = target && !touch.claimed && touch.beganOn.lock() == target;
    if (target) {
        send(events::TouchEnd, *target, id, p, touch.primary);
        if (tapped) send(events::TouchTap, *target, id, p, touch.primary);
        if (touch.primary) {
            send(events::PointerUp, *target, id, p, true);
            if (tapped) send(events::Click, *target, id, p, true);
        }
    }
    touches_.erase(id);
    drags_.erase(id);
    if (touch.primary) {
        primaryId_ = -1;
        pointerDrag_.reset();
    }
}

// A touch the system takes away was never lifted: it ends, tap, releases or
// clicks nothing, it only lets go of what it was dragging.
void InputRouter::cancelAll() {
    touches_.clear();
    drags_.clear();
    pointerDrag_.reset();
    primaryId_ = -1;
}

InputRouter::Drag InputRouter::makeDrag(DisplayObject& object, Point finger, bool lockCenter,
                                        std::optional<Rect> bounds) const {
    Drag d{object.weak_from_this(), {0, 0}, bounds};
    if (!lockCenter && object.parent()) {
        Point local = object.parent()->globalToLocal(finger);
        d.offset = {object.x() - local.x, object.y() - local.y};
    }
    return d;
}

void InputRouter::startDrag(DisplayObject& object, int id, bool lockCenter, std::optional<Rect> bounds) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    stopDrag(object, id);
    Drag d = makeDrag(object, it->second.last, lockCenter, bounds);
    if (lockCenter) moveDrag(d, it->second.last);
    drags_.emplace(id, d);
}

void InputRouter::stopDrag(DisplayObject& object, int id) {
    auto [first, last] = drags_.equal_range(id);
    for (auto it = first; it != last;) {
        auto o = it->second.object.lock();
        it = (!o || o.get() == &object) ? drags_.erase(it) : std::next(it);
    }
}

void InputRouter::startPointerDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds) {
    auto it = touches_.find(primaryId_);
    Point finger = it != touches_.end() ? it->second.last : Point{object.x(), object.y()};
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
