#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class DisplayObject;

// A fingerprint of what a display tree paints: equal fingerprints of two
// frames mean the tree paints the same pixels in both. Empty when the tree
// holds something whose drawing cannot be fingerprinted (a picture that
// code may draw into), which then counts as changing every frame.
std::optional<std::uint64_t> paintSignature(const DisplayObject& root);

}  // namespace engine
