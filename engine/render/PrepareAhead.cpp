// Renderer::prepareAhead: the rasters of what the stage may show next,
// drawn while nothing else is to be done.
#include "engine/core/ThreadClock.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/raster/VectorArt.hpp"
#include "engine/timeline/Library.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace engine {

namespace {

// How many frames ahead of a clip's own the timelines are looked into, and
// how deep into the clips they place.
constexpr int kFramesAhead = 1;
constexpr int kDepth = 4;

// The keyframe of a span that shows at `frame`.
const Keyframe* keyAt(const Span& span, int frame) {
    const Keyframe* key = nullptr;
    for (const auto& k : span.keys)
        if (!key || k.frame <= frame) key = &k;
    return key;
}

class Preparation {
public:
    Preparation(RasterBudget& budget, double until) : budget_(budget), until_(until) {}

    // What the clips under `o` are expected to show next; false once the
    // time is up.
    bool expected(const DisplayObject& o, const Matrix& device) {
        if (o.isMask()) return true;
        if (o.isContainer())
            for (const auto& c : static_cast<const Container&>(o).children())
                if (!expected(*c, device * c->localMatrix())) return false;
        auto* clip = dynamic_cast<const Clip*>(&o);
        if (!clip) return true;
        likelihood_ = AheadOf::Expected;
        bool more = true;
        for (int frame : clip->expectedFrames())
            if (more) more = showing(*clip, device, frame, false);
        likelihood_ = AheadOf::Guess;
        return more;
    }

    // What `o` holds hidden and what its clips show next; false once the
    // time is up.
    bool under(const DisplayObject& o, const Matrix& device, bool hidden) {
        if (o.isMask()) return true;
        hidden = hidden || !o.visible() || o.alpha() <= 0;
        if (hidden && o.prepareContent(device, budget_) && timeUp()) return false;
        if (o.isContainer())
            for (const auto& c : static_cast<const Container&>(o).children())
                if (!under(*c, device * c->localMatrix(), hidden)) return false;
        // A clip's next frames after what it holds: what a page shows next
        // comes before the page after it.
        auto* clip = dynamic_cast<const Clip*>(&o);
        return !clip || ahead(*clip, device);
    }

private:
    bool timeUp() const { return threadCpuMs() > until_; }

    // What the clip's layers show in its next frames that they do not show
    // now; for a clip that stands still and is not expected anywhere, also
    // what they show at its next labelled frame (the screen after the logo
    // is a label further on).
    bool ahead(const Clip& clip, const Matrix& device) {
        const SymbolDef* def = clip.symbol();
        if (!def || !clip.context()) return true;
        const int now = clip.currentFrame();
        for (int frame = now + 1; frame <= now + kFramesAhead; ++frame)
            if (!showing(clip, device, frame, true)) return false;
        if (clip.isPlaying() || !clip.expectedFrames().empty()) return true;
        int label = 0;
        for (const auto& [name, frame] : def->labels)
            if (frame > now + kFramesAhead && (label == 0 || frame < label)) label = frame;
        return label == 0 || showing(clip, device, label, false);
    }

    // What the clip's layers show at `frame` that they do not show now;
    // `entered`: only what begins there.
    bool showing(const Clip& clip, const Matrix& device, int frame, bool entered) {
        const SymbolDef* def = clip.symbol();
        if (!def || !clip.context()) return true;
        const int now = clip.currentFrame();
        for (const auto& layer : def->layers)
            for (const auto& span : layer.spans) {
                bool shows = entered ? span.first == frame : span.first <= frame && span.last >= frame;
                bool shownNow = span.first <= now && span.last >= now;
                const Keyframe* key = keyAt(span, frame);
                if (shows && !shownNow && key && !placed(*clip.context(), *key, device, kDepth)) return false;
            }
        return true;
    }

    // A symbol placed by a keyframe, and what it places on its first frame.
    bool placed(const SymbolContext& context, const Keyframe& key, const Matrix& parent, int depth) {
        if (key.symbol.empty() || !key.visible || key.alpha <= 0 || depth == 0) return true;
        const SymbolDef* def = context.library().find(key.symbol);
        if (!def) return true;
        const Matrix device = parent * Matrix::compose(key.x, key.y, key.scaleX, key.scaleY, key.rotation);
        if (def->kind == SymbolDef::Kind::Art)
            return !(def->art && def->art->prepare(budget_, device, likelihood_) && timeUp());
        if (def->kind != SymbolDef::Kind::Clip) return true;
        for (const auto& layer : def->layers)
            if (const Span* span = layer.spanAt(1); span && !span->keys.empty())
                if (!placed(context, span->keys.front(), device, depth - 1)) return false;
        return true;
    }

    RasterBudget& budget_;
    double until_;
    AheadOf likelihood_ = AheadOf::Guess;
};

}  // namespace

bool Renderer::prepareAhead(const Stage& stage, int width, int height, double budgetMs) {
    if (width <= 0 || height <= 0) return true;
    const Matrix m = stageToTarget(stage, width, height);
    Preparation preparation(budget_, threadCpuMs() + budgetMs);
    // What the book expects before what is guessed.
    for (const auto& c : stage.children())
        if (!preparation.expected(*c, m * c->localMatrix())) return false;
    for (const auto& c : stage.children())
        if (!preparation.under(*c, m * c->localMatrix(), false)) return false;
    return true;
}

}  // namespace engine
