/*
 * Runs the factory stored under a class name, so each call makes a new clip.
 */
#include "engine/timeline/ClassRegistry.hpp"

#include "engine/timeline/Clip.hpp"

namespace engine {

std::shared_ptr<Clip> ClassRegistry::create(std::string_view className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine
