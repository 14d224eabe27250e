#pragma once

#include <vector>

#include "engine/content/ClipReader.hpp"
#include "engine/content/JsonNode.hpp"
#include "engine/timeline/SymbolDef.hpp"

namespace engine {

struct ReadSymbol {
    SymbolDef def;
    std::vector<SymbolRef> placed;  // the symbols a clip's keys show
};

// One entry of a file's "symbols": an art, text or clip symbol.
ReadSymbol readSymbol(const JsonNode& node);

}  // namespace engine
