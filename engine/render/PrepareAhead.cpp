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

class Preparation {
public:
    Preparation(RasterBudget& budget, double until) : budget_(budget), until_(until) {}

    // False once the time is up.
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
    // now; for a clip that stands still, also what they show at its next
    // labelled frame (the screen after the logo is a label further on).
    bool ahead(const Clip& clip, const Matrix& device) {
        const SymbolDef* def = clip.symbol();
        if (!def || !clip.context()) return true;
        const int now = clip.currentFrame();
        int label = 0;
        if (!clip.isPlaying())
            for (const auto& [name, frame] : def->labels)
                if (frame > now + kFramesAhead && (label == 0 || frame < label)) label = frame;
        for (const auto& layer : def->layers)
            for (const auto& span : layer.spans) {
                bool next = span.first > now && span.first <= now + kFramesAhead;
                bool atLabel = label > 0 && span.first <= label && span.last >= label && span.first > now;
                if ((next || atLabel) && !span.keys.empty() &&
                    !placed(*clip.context(), span.keys.front(), device, kDepth))
                    return false;
            }
        return true;
    }

    // A symbol placed by a keyframe, and what it places on its first frame.
    bool placed(const SymbolContext& context, const Keyframe& key, const Matrix& parent, int depth) {
        if (key.symbol.empty() || !key.visible || key.alpha <= 0 || depth == 0) return true;
        const SymbolDef* def = context.library().find(key.symbol);
        if (!def) return true;
        const Matrix device = parent * Matrix::compose(key.x, key.y, key.scaleX, key.scaleY, key.rotation);
        if (def->kind == SymbolDef::Kind::Art) return !(def->art && def->art->prepare(budget_, device) && timeUp());
        if (def->kind != SymbolDef::Kind::Clip) return true;
        for (const auto& layer : def->layers)
            if (const Span* span = layer.spanAt(1); span && !span->keys.empty())
                if (!placed(context, span->keys.front(), device, depth - 1)) return false;
        return true;
    }

    RasterBudget& budget_;
    double until_;
};

}  // namespace

bool Renderer::prepareAhead(const Stage& stage, int width, int height, double budgetMs) {
    if (width <= 0 || height <= 0) return true;
    const Matrix m = stageToTarget(stage, width, height);
    Preparation preparation(budget_, threadCpuMs() + budgetMs);
    for (const auto& c : stage.children())
        if (!preparation.under(*c, m * c->localMatrix(), false)) return false;
    return true;
}

}  // namespace engine
