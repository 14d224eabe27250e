#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/timeline/ClassRegistry.hpp"
#include "engine/timeline/Library.hpp"

namespace engine {

class DisplayObject;
class Clip;
class Player;

// Makes display objects from a library's symbols, with the C++ classes of a
// registry. Objects made by class at run time are the same as authored ones.
class SymbolContext : public std::enable_shared_from_this<SymbolContext> {
public:
    // The clips made are played by `player` (nullptr: nothing plays them).
    SymbolContext(std::shared_ptr<const Library> library, const ClassRegistry& registry, Player* player)
        : library_(std::move(library)), registry_(&registry), player_(player) {}

    const Library& library() const { return *library_; }
    const std::shared_ptr<const Library>& sharedLibrary() const { return library_; }
    const ClassRegistry& registry() const { return *registry_; }
    Player* player() const { return player_; }

    // Sets up an instance (name, authored transform) before its clip's
    // onCreated runs, as a placement on a timeline does.
    using Placement = std::function<void(DisplayObject&)>;

    // nullptr when the library has no such symbol.
    std::shared_ptr<DisplayObject> instantiate(std::string_view symbolId, const Placement& place = {}) const;
    std::shared_ptr<DisplayObject> instantiate(const SymbolDef& def, const Placement& place = {}) const;
    // The symbol whose class is `className`.
    std::shared_ptr<DisplayObject> instantiateClass(std::string_view className) const;

private:
    std::shared_ptr<DisplayObject> make(const SymbolDef& def) const;

    std::shared_ptr<const Library> library_;
    const ClassRegistry* registry_;
    Player* player_;
};

}  // namespace engine
