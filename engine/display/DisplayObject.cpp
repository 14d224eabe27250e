/*
 * Works out where an object lies by walking up its parents, and what it covers by walking down
 * through containers. Bounds and hit tests both rest on matrixToStage(), so they meet in stage
 * coordinates. Masks are shared objects that count their users, and drag calls are handed to the
 * stage's Drags, doing nothing when there is no stage or it has none.
 */
#include "engine/display/DisplayObject.hpp"

#include <cmath>

#include "engine/display/Container.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

DisplayObject::~DisplayObject() {
    // The mask may outlive this object, and a count left too high would keep it treated as a mask.
    if (mask_) mask_->maskedCount_--;
}

// Folds the angle into (-180, 180]: 270 becomes -90, 540 becomes 180, and -180 becomes 180.
void DisplayObject::setRotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
    scripted_ = true;
}

// Leaves scripted_ as it is, unlike the public setters, so a timeline can move the object without
// detaching it.
void DisplayObject::setAuthoredTransform(double x, double y, double sx, double sy, double rot,
                                         double alpha) {
    x_ = x;
    y_ = y;
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = rot;
    alpha_ = alpha;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    // A tree whose root is not a Stage gives nullptr here, which makes visibleOnStage() false.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

bool DisplayObject::visibleOnStage() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    return stage() != nullptr;
}

Matrix DisplayObject::matrixToStage() const {
    Matrix m = localMatrix();
    // Stops before the topmost ancestor, whose own transform is left out: stage coordinates are
    // those inside the root. Each parent multiplies on the left because it applies after the
    // child.
    for (const DisplayObject* p = parent_; p && p->parent_; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
    Matrix toStage = matrixToStage();
    // A space with no parent counts as the root, so nothing needs to be undone for it.
    if (!space || !space->parent_) return toStage;
    return space->matrixToStage().inverted() * toStage;
}

namespace {
// Bounds of `o` and everything below it, mapped by `m` (local -> target space).
Rect boundsUnder(const DisplayObject& o, const Matrix& m) {
    Rect r = m.apply(o.contentBounds());
    if (o.isContainer()) {
        for (const auto& c : static_cast<const Container&>(o).children()) {
            if (c->isMask()) continue;
            r = r.unite(boundsUnder(*c, m * c->localMatrix()));
        }
    }
    return r;
}

// Each level maps the same stage point through its own full matrix, so the point is passed down
// unchanged. Hidden objects end the search of their branch; the visibility of ancestors above the
// starting object is not looked at.
bool shapeHit(const DisplayObject& o, Point stagePoint) {
    // Squashed flat, it covers nothing (and has no inverse to map the point with).
    if (!o.visible() || o.matrixToStage().determinant() == 0) return false;
    Point local = o.globalToLocal(stagePoint);
    if (o.hitContent(local)) return true;
    if (!o.isContainer()) return false;
    for (const auto& c : static_cast<const Container&>(o).children())
        if (!c->isMask() && shapeHit(*c, stagePoint)) return true;
    return false;
}
}  // namespace

Rect DisplayObject::bounds(const DisplayObject* space) const { return boundsUnder(*this, matrixTo(space)); }

Rect DisplayObject::treeBounds(const Matrix& m) const { return boundsUnder(*this, m); }

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return bounds(nullptr).intersects(other.bounds(nullptr));
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool shape) const {
    if (!shape) return bounds(nullptr).contains(stagePoint);
    return shapeHit(*this, stagePoint);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // Setting the same mask again is harmless to the count: it goes from 1 to 0 and back to 1.
    // Null just lets the old mask go.
    if (mask_) mask_->maskedCount_--;
    mask_ = std::move(mask);
    if (mask_) mask_->maskedCount_++;
}

void DisplayObject::startTouchDrag(int touchPointId, bool lockCenter, std::optional<Rect> bounds) {
    if (auto* drags = stage() ? stage()->drags() : nullptr) drags->startDrag(*this, touchPointId, lockCenter, bounds);
}

void DisplayObject::stopTouchDrag(int touchPointId) {
    if (auto* drags = stage() ? stage()->drags() : nullptr) drags->stopDrag(*this, touchPointId);
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    if (auto* drags = stage() ? stage()->drags() : nullptr) drags->startPointerDrag(*this, lockCenter, bounds);
}

void DisplayObject::stopDrag() {
    if (auto* drags = stage() ? stage()->drags() : nullptr) drags->stopPointerDrag(*this);
}

}  // namespace engine
