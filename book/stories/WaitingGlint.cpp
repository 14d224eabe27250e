/*
 * Counts frames without a touch and plays the glint over one of the puzzle's targets when the wait
 * runs out. touched restarts the count and marks the target it reached, and tick picks where to
 * glint through nextTarget. After stop, tick returns at once until start is called again.
 */
#include "book/stories/WaitingGlint.hpp"

#include <algorithm>

#include "engine/core/Geometry.hpp"
#include "engine/display/Container.hpp"

namespace book {

WaitingGlint::WaitingGlint(engine::Container& page, PageLookups& lookups, const std::vector<std::string>& targets)
    : page_(page), glint_(page, lookups, "waitingGlint", {.frames = 2}) {
    for (const auto& name : targets) targets_.emplace_back(page, lookups, name);
    tried_.assign(targets_.size(), false);
}

void WaitingGlint::start() {
    glint_.takeNoTouches();
    glint_.gotoAndStop(1);
    std::fill(tried_.begin(), tried_.end(), false);
    next_ = 0;
    idleFrames_ = 0;
    stopped_ = false;
}

void WaitingGlint::touched(const engine::DisplayObject* reached) {
    idleFrames_ = 0;
    if (!stopped_) glint_.gotoAndStop(1);
    for (size_t i = 0; i < targets_.size(); ++i) {
        const auto* target = targets_[i].get();
        // Climbs from the touched object to its ancestors, so a touch on a part inside a target
        // counts for that target.
        for (const auto* o = reached; o && target; o = o->parent())
            if (o == target) tried_[i] = true;
    }
}

void WaitingGlint::tick() {
    if (stopped_) return;
    ++idleFrames_;
    // With 300 frames of wait and 90 between repeats, the glint plays at counts 300, 390, 480 and
    // so on.
    if (idleFrames_ < waitFrames || (idleFrames_ - waitFrames) % againFrames != 0) return;
    const Child* target = nextTarget();
    auto* glint = glint_.get();
    if (!target || !glint) return;
    const engine::Rect box = target->get()->bounds(&page_);
    // where the content put it, over the page's own children: moving it in the
    // stacking order would move theirs
    glint->setPosition({box.x + box.width / 2, box.y + box.height / 2});
    glint_.gotoAndPlay(2);
}

// The first pass takes untried targets, the second tried ones, both from next_ onwards in a
// circle. next_ may equal n; the modulo brings it back to 0.
const Child* WaitingGlint::nextTarget() {
    const size_t n = targets_.size();
    for (bool tried : {false, true}) {
        for (size_t step = 0; step < n; ++step) {
            const size_t i = (next_ + step) % n;
            const auto* o = targets_[i].get();
            if (!o || !o->visibleOnStage() || tried_[i] != tried) continue;
            next_ = i + 1;
            return &targets_[i];
        }
    }
    return nullptr;
}

void WaitingGlint::stop() {
    stopped_ = true;
    glint_.gotoAndStop(1);
}

}  // namespace book
