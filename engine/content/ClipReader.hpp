#pragma once

#include <string>
#include <vector>

#include "engine/content/JsonNode.hpp"
#include "engine/timeline/SymbolDef.hpp"

namespace engine {

// A symbol placed by a key, with the key's place, so the loader can check
// once every file is read that the symbol exists and does not contain itself.
struct SymbolRef {
    std::string target;
    std::string place;
};

// Reads the timeline of a clip symbol ("frames", "labels", "stops",
// "layers") into `def`, turning each layer's keys into spans.
void readClip(const JsonNode& symbol, SymbolDef& def, std::vector<SymbolRef>& placed);

}  // namespace engine
