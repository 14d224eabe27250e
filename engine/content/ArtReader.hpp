#pragma once

#include <memory>

#include "engine/content/JsonNode.hpp"
#include "engine/core/Color.hpp"
#include "engine/raster/VectorArt.hpp"

namespace engine {

// "#RRGGBB" or "#RGB".
Color readColor(const JsonNode& node);

// A colour, "none", or an object with one of "color", "linear", "radial".
Paint readPaint(const JsonNode& node);

// An array of path objects, painted in order.
std::shared_ptr<const VectorArt> readArt(const JsonNode& node);

}  // namespace engine
