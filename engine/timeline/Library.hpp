#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/timeline/StringTable.hpp"
#include "engine/timeline/SymbolDef.hpp"

namespace engine {

// Every authored symbol of one package, by id and by class name, and the
// translation tables its text symbols read.
class Library {
public:
    const SymbolDef* find(std::string_view id) const;
    const SymbolDef* findByClass(std::string_view className) const;
    const std::map<std::string, SymbolDef, std::less<>>& symbols() const { return symbols_; }

    // Fails (returns false) when the id is taken; the loader reports it.
    bool add(SymbolDef def);

    StringTable& strings() { return strings_; }
    const StringTable& strings() const { return strings_; }

    // The symbol a scene package places at its top level.
    const std::string& rootSymbol() const { return root_; }
    void setRootSymbol(std::string id) { root_ = std::move(id); }

private:
    std::map<std::string, SymbolDef, std::less<>> symbols_;
    std::map<std::string, std::string, std::less<>> byClass_;
    StringTable strings_;
    std::string root_;
};

}  // namespace engine
