#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace engine {

class DisplayObject;
class Graphics;

// A drawing in a tree whose changes are told apart from the tree's own.
struct DrawingInTree {
    const Graphics* graphics = nullptr;
    std::uint64_t version = 0;
    Matrix toRoot;  // from the drawing's coordinates to the root's
};

// A fingerprint of what a display tree paints: equal fingerprints of two
// frames mean the tree paints the same pixels in both. Empty when the tree
// holds something whose drawing cannot be fingerprinted (a picture that
// code may draw into), which then counts as changing every frame.
std::optional<std::uint64_t> paintSignature(const DisplayObject& root);
// The same, but for where the root itself is placed, which is left out: what
// it paints, wherever it goes.
std::optional<std::uint64_t> contentSignature(const DisplayObject& root);
// The same, but with the drawings (`Graphics`) in the tree left out of the
// fingerprint and listed in `drawings` instead, with their versions.
std::optional<std::uint64_t> paintSignature(const DisplayObject& root, std::vector<DrawingInTree>& drawings);

// What an object (an item of the run the stage paints: a drawing, or a
// group painted as one) shows where it stands: `paints`, its fingerprint,
// with its place on the target (to the whole pixel where it is blitted
// from a raster of its own pose) and its mask's, and whether its drawing
// shows from a raster of its own pose or mapped from another's (a pose come
// to rest is drawn exactly).
std::uint64_t shownSignature(const DisplayObject& o, const Matrix& device, std::uint64_t paints);

}  // namespace engine
