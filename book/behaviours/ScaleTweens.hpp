#pragma once

#include <memory>

#include "engine/time/Tween.hpp"

namespace book {

// The two scale animations every actor bounces, grows and shrinks with:
// both scales from `from` to `to` over `frames` displayed frames, with the
// back-overshoot ease-out, starting at once from `from`.
struct ScaleTweens {
    std::shared_ptr<engine::Tween> myTweenX;
    std::shared_ptr<engine::Tween> myTweenY;

    // On `list`, which steps them.
    void start(engine::TweenList& list, engine::DisplayObject& target, double from, double to, int frames);
};

}  // namespace book
