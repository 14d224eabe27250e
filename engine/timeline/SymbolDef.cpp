/*
 * Searches a symbol's authored spans, stops and labels by frame number. Frames count from 1, which
 * leaves 0 free to mean that a label is unknown.
 */
#include "engine/timeline/SymbolDef.hpp"

#include <algorithm>

namespace engine {

const Span* LayerDef::spanAt(int frame) const {
    for (const auto& s : spans)
        if (frame >= s.first && frame <= s.last) return &s;
    return nullptr;
}

bool SymbolDef::stopsAt(int frame) const {
    return std::find(stopFrames.begin(), stopFrames.end(), frame) != stopFrames.end();
}

std::string SymbolDef::labelAtOrBefore(int frame) const {
    std::string best;
    // With labels on frames 1 and 10, frame 7 gives the label of frame 1; a frame before the first
    // label gives an empty string.
    int bestFrame = 0;
    for (const auto& [label, f] : labels)
        if (f <= frame && f > bestFrame) {
            best = label;
            bestFrame = f;
        }
    return best;
}

std::string SymbolDef::labelAt(int frame) const {
    for (const auto& [label, f] : labels)
        if (f == frame) return label;
    return {};
}

int SymbolDef::frameOf(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
}

}  // namespace engine
