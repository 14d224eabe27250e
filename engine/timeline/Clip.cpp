/*
 * Plays a symbol's timeline. Frame changes go through enterFrame, which updates the children layer
 * by layer, links their masks, applies the stop mark and queues the cue with the player. Each
 * layer has a slot holding the span last shown and the child made for it; comparing that span with
 * the new frame's decides whether the child is kept or replaced. bindSymbol has to come first, as
 * it sets the definition and the slots; without a definition the clip has a single frame and no
 * authored children.
 */
#include "engine/timeline/Clip.hpp"

#include <algorithm>

#include "engine/timeline/Player.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace engine {

namespace {
double lerp(double a, double b, double t) { return a + (b - a) * t; }

// The authored transform of a span at a frame: its keyframe's, or on a tween
// the interpolation towards the next keyframe.
Keyframe poseAt(const Span& span, int frame) {
    // With keys in ascending frame order, k ends on the last one at or before the frame, and stays
    // on the first if there is none.
    size_t k = 0;
    for (size_t i = 0; i < span.keys.size(); ++i)
        if (span.keys[i].frame <= frame) k = i;
    Keyframe pose = span.keys[k];
    if (pose.tween && k + 1 < span.keys.size()) {
        const Keyframe& next = span.keys[k + 1];
        // Keys on frames 1 and 5 with x at 0 and 100 give t = 0.25 and x = 25 on frame 2. Only the
        // six values below are blended; name, tint and visibility stay those of the earlier key.
        double t = double(frame - pose.frame) / double(next.frame - pose.frame);
        pose.x = lerp(pose.x, next.x, t);
        pose.y = lerp(pose.y, next.y, t);
        pose.scaleX = lerp(pose.scaleX, next.scaleX, t);
        pose.scaleY = lerp(pose.scaleY, next.scaleY, t);
        pose.rotation = lerp(pose.rotation, next.rotation, t);
        pose.alpha = lerp(pose.alpha, next.alpha, t);
    }
    return pose;
}
}  // namespace

Clip::Clip() = default;

Clip::~Clip() = default;

int Clip::totalFrames() const { return def_ ? def_->frameCount : 1; }

std::string Clip::currentLabel() const { return def_ ? def_->labelAtOrBefore(frame_) : std::string(); }

std::string Clip::currentFrameLabel() const { return def_ ? def_->labelAt(frame_) : std::string(); }

int Clip::frameOfLabel(std::string_view label) const {
    return def_ ? def_->frameOf(std::string(label)) : 0;
}

Player* Clip::player() const { return context_ ? context_->player() : nullptr; }

std::string Clip::symbolId() const { return def_ ? def_->id : std::string(); }

std::string Clip::className() const {
    if (!def_) return {};
    return def_->className.empty() ? def_->id : def_->className;
}

void Clip::bindSymbol(std::shared_ptr<const SymbolContext> context, const SymbolDef* def) {
    context_ = std::move(context);
    def_ = def;
    if (auto* p = player()) bornOnFrame_ = p->framesShown();
    slots_.assign(def_->layers.size(), Slot{});
    // Set before frame 1 is entered, since a stop mark there has to be able to clear it.
    playing_ = def_->frameCount > 1;
    enterFrame(1);
}

void Clip::play() { playing_ = totalFrames() > 1; }
void Clip::stop() { playing_ = false; }

namespace {
// A frame the timeline does not have leaves the clip as it is, like an unknown label.
bool hasFrame(const Clip& clip, int frame) {
    if (frame >= 1 && frame <= clip.totalFrames()) return true;
    if (auto* p = clip.player())
        p->log("no frame " + std::to_string(frame) + " in " + clip.symbolId() + " (1.." +
                std::to_string(clip.totalFrames()) + ")");
    return false;
}
}  // namespace

void Clip::gotoAndStop(int frame) {
    if (!hasFrame(*this, frame)) return;
    playing_ = false;
    enterFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    if (!hasFrame(*this, frame)) return;
    enterFrame(frame);
    // enterFrame can clear playing_ but does not set it, so a stopped clip is started again here.
    // The mark is tested once more, or this line would undo a stop on the target frame.
    playing_ = totalFrames() > 1 && !(def_ && def_->stopsAt(frame_));
}

// Frames count from 1, which leaves 0 free to mean an unknown label; callers test for it and stay
// where they are.
int Clip::resolveLabel(std::string_view label) const {
    int f = frameOfLabel(label);
    if (f == 0)
        if (auto* p = player())
            p->log("unknown frame label \"" + std::string(label) + "\" in " + symbolId());
    return f;
}

void Clip::gotoAndStop(std::string_view label) {
    if (int f = resolveLabel(label)) gotoAndStop(f);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (int f = resolveLabel(label)) gotoAndPlay(f);
}

void Clip::nextFrame() {
    playing_ = false;
    if (frame_ < totalFrames()) enterFrame(frame_ + 1);
}

void Clip::prevFrame() {
    playing_ = false;
    if (frame_ > 1) enterFrame(frame_ - 1);
}

void Clip::setCue(int frame, std::function<void()> cue) { cues_[frame] = std::move(cue); }

void Clip::expectFrames(std::vector<int> frames) {
    std::erase_if(frames, [this](int f) { return f < 1 || f > totalFrames(); });
    expected_ = std::move(frames);
}

void Clip::expectLabel(std::string_view label) {
    if (int f = resolveLabel(label)) expectFrames({f});
}

void Clip::runCue(int frame) {
    auto it = cues_.find(frame);
    // A cue waits in the queue, and the clip may have moved on by then. Sent to frame 3 and then 5
    // before the queue runs, it skips the cue of 3 and runs that of 5.
    if (it == cues_.end() || frame != frame_) return;
    auto cue = it->second;  // the cue may replace itself
    cue();
}

void Clip::advance() {
    if (!playing_ || totalFrames() <= 1) return;
    enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

void Clip::enterFrame(int frame) {
    if (frame < 1 || frame > totalFrames()) return;
    frame_ = frame;
    expected_.clear();
    if (def_) {
        for (size_t layer = 0; layer < def_->layers.size(); ++layer) updateLayer(layer, frame);
        // Masks are linked in a second pass because a mask can sit on a higher layer, whose child
        // the first pass would not have made yet.
        for (size_t layer = 0; layer < def_->layers.size(); ++layer) {
            const Span* span = def_->layers[layer].spanAt(frame);
            auto& slot = slots_[layer];
            if (!span || !slot.child) continue;
            const std::string& maskName = span->keys.front().mask;
            if (!maskName.empty()) slot.child->setMask(sharedChild(maskName));
        }
        if (def_->stopsAt(frame)) playing_ = false;
    }
    // shared_from_this needs the clip to be owned by a shared_ptr already, so a clip with a player
    // cannot enter a frame from its constructor.
    if (auto* p = player())
        p->queueCue(std::static_pointer_cast<Clip>(shared_from_this()), frame);
}

void Clip::updateLayer(size_t layer, int frame) {
    const Span* span = def_->layers[layer].spanAt(frame);
    Slot& slot = slots_[layer];
    if (slot.span != span) {
        // A child that code has moved to another parent is left there; the slot just forgets it.
        if (slot.child && slot.child->parent() == this) {
            auto old = slot.child;
            slot.child.reset();
            removeChild(old.get());
        }
        // The span is recorded even if no child follows, so an empty or unknown symbol is not
        // tried again on every frame of the span.
        slot = Slot{span, nullptr};
        if (!span || span->keys.front().symbol.empty()) return;
        const Keyframe pose = poseAt(*span, frame);
        auto child = context_->instantiate(span->keys.front().symbol, [&pose](DisplayObject& o) {
            o.setName(pose.name);
            o.setAuthoredTransform(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha);
            o.setVisible(pose.visible);
            o.setTint(pose.tint);
        });
        if (!child) return;
        slot.child = child;
        addChildAt(child, insertionIndexForLayer(layer));
        return;
    }
    // Also reached when code removed the child: it is not made again until the clip enters another
    // span.
    if (!slot.child) return;
    // A keyframe places its instance as authored again, even after code moved
    // it; between keyframes, code's changes hold.
    const bool onKey = std::any_of(span->keys.begin(), span->keys.end(),
                                   [frame](const Keyframe& k) { return k.frame == frame; });
    // With keys on frames 1 and 10 and a child moved by code on frame 4, frames 5 to 9 leave it
    // alone. Frame 10 places it and clears the flag, so authored motion takes over again.
    if (onKey || !slot.child->scripted()) {
        Keyframe pose = poseAt(*span, frame);
        slot.child->setAuthoredTransform(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha);
        if (onKey) slot.child->clearScripted();
    }
}

// If layer 0 has its child at index 0 and layer 1 is empty, a child for layer 2 goes in at index
// 1. With nothing below, it goes to the bottom.
int Clip::insertionIndexForLayer(size_t layer) const {
    // Above the nearest lower layer's instance, so code-added children stay on top.
    for (size_t below = layer; below-- > 0;) {
        const auto& c = slots_[below].child;
        if (c && c->parent() == this) return childIndex(c.get()) + 1;
    }
    return 0;
}

// Clears the child but keeps the slot's span, which is what stops updateLayer from remaking it on
// the next frame.
void Clip::childRemoved(DisplayObject* child) {
    for (auto& slot : slots_)
        if (slot.child.get() == child) slot.child.reset();
}

}  // namespace engine
