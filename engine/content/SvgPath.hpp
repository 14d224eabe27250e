#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/raster/VectorArt.hpp"

namespace engine {

// Malformed path data: `offset` is the 0-based character index in the data
// where the fault lies.
class PathSyntaxError : public std::runtime_error {
public:
    PathSyntaxError(std::size_t offset, const std::string& problem)
        : std::runtime_error("at offset " + std::to_string(offset) + ": " + problem), offset_(offset) {}

    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

// Parses path data in the syntax of an SVG `d` attribute into absolute
// commands; quadratic curves and elliptical arcs become cubic curves.
// Throws PathSyntaxError.
std::vector<PathCommand> parseSvgPath(std::string_view data);

}  // namespace engine
