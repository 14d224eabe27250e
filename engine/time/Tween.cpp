/*
 * Moves one property of a display object from a start to an end value, frame by frame.
 * Tween::start writes the start value and hands the tween to a list, whose step then advances the
 * running tweens and drops the finished ones. The target is held weakly, so a tween whose target
 * is gone ends at its next step.
 */
#include "engine/time/Tween.hpp"

#include <algorithm>

#include "engine/display/DisplayObject.hpp"
#include "engine/time/TweenList.hpp"

namespace engine {

std::shared_ptr<Tween> Tween::start(TweenList& list, DisplayObject& target, Property property, double from,
                                    double to, int frames, Curve curve) {
    auto tween = std::make_shared<Tween>(target.weak_from_this(), property, from, to, frames, std::move(curve));
    tween->rawTarget_ = &target;
    tween->apply(from);
    list.add(tween);
    return tween;
}

Tween::Tween(std::weak_ptr<DisplayObject> target, Property property, double from, double to, int frames,
             Curve curve)
    : target_(std::move(target)), rawTarget_(nullptr), property_(property), from_(from), to_(to),
      frames_(std::max(frames, 1)), curve_(std::move(curve)) {}

void Tween::stop() { done_ = true; }

double Tween::value() const {
    double t = double(elapsed_) / double(frames_);
    // From 0 to 10 over 4 frames, a linear curve gives 2.5 after one step. On the last frame the
    // curve is skipped, so the property lands on to_ whatever the curve returns at 1.
    return from_ + (to_ - from_) * (elapsed_ >= frames_ ? 1.0 : curve_(t));
}

void Tween::step() {
    if (done_) return;
    if (target_.expired()) {
        done_ = true;
        return;
    }
    ++elapsed_;
    apply(value());
    if (elapsed_ >= frames_) done_ = true;
}

void Tween::apply(double v) const {
    auto t = target_.lock();
    if (!t) return;
    switch (property_) {
    case Property::X: t->setX(v); break;
    case Property::Y: t->setY(v); break;
    case Property::ScaleX: t->setScaleX(v); break;
    case Property::ScaleY: t->setScaleY(v); break;
    case Property::Rotation: t->setRotation(v); break;
    case Property::Alpha: t->setAlpha(v); break;
    }
}

void TweenList::add(std::shared_ptr<Tween> tween) {
    for (auto& t : tweens_)
        if (t->target() == tween->target() && t->property() == tween->property()) t->stop();
    tweens_.push_back(std::move(tween));
}

void TweenList::step() {
    // Walks a copy, so a tween added during the pass cannot invalidate the loop.
    auto running = tweens_;
    for (auto& t : running) t->step();
    std::erase_if(tweens_, [](const auto& t) { return t->finished(); });
}

}  // namespace engine
