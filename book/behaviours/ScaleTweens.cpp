/*
 * Runs a vertical and a horizontal scale tween with identical settings, keeping both handles; a
 * new start replaces them.
 */
#include "book/behaviours/ScaleTweens.hpp"

#include "engine/time/Ease.hpp"

namespace book {

void ScaleTweens::start(engine::TweenList& list, engine::DisplayObject& target, double from, double to, int frames) {
    // Back-out passes the end value before settling: 1 to 1.1 briefly exceeds 1.1.
    auto curve = [](double t) { return engine::ease::backOut(t); };
    myTweenY = engine::Tween::start(list, target, engine::Tween::Property::ScaleY, from, to, frames, curve);
    myTweenX = engine::Tween::start(list, target, engine::Tween::Property::ScaleX, from, to, frames, curve);
}

}  // namespace book
