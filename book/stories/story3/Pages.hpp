#pragma once

#include "engine/timeline/ClassRegistry.hpp"

namespace book::story3 {

// Registers the story's page classes under the names its content gives them.
void registerPages(engine::ClassRegistry& registry);

}  // namespace book::story3
