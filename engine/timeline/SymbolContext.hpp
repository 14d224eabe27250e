#pragma once

#include <memory>
#include <string_view>

#include "engine/timeline/ClassRegistry.hpp"
#include "engine/timeline/Library.hpp"

namespace engine {

class DisplayObject;
class Clip;

// Makes display objects from a library's symbols, with the C++ classes of a
// registry. Objects made by class at run time are the same as authored ones.
class SymbolContext : public std::enable_shared_from_this<SymbolContext> {
public:
    SymbolContext(std::shared_ptr<const Library> library, const ClassRegistry& registry)
        : library_(std::move(library)), registry_(&registry) {}

    const Library& library() const { return *library_; }
    const ClassRegistry& registry() const { return *registry_; }

    // nullptr when the library has no such symbol.
    std::shared_ptr<DisplayObject> instantiate(std::string_view symbolId) const;
    std::shared_ptr<DisplayObject> instantiate(const SymbolDef& def) const;
    // The symbol whose class is `className`.
    std::shared_ptr<DisplayObject> instantiateClass(std::string_view className) const;

private:
    std::shared_ptr<const Library> library_;
    const ClassRegistry* registry_;
};

}  // namespace engine
