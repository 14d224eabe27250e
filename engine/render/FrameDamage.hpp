#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace engine {

class DisplayObject;
class Stage;

// What must be painted again of a target that keeps the last frame: the
// boxes of what the stage drew then and no longer draws the same, and of
// what it draws now that it did not. A still page with a blinking
// character costs the character's box, not the window's pixels.
//
// The stage is seen as the run of things it paints, in order: each drawing
// apart, and as one whatever is painted as a group (a faded, tinted,
// masked or blended object, a container kept as one picture). Each is
// known by what it paints (`paintSignature`), where, and which object is
// painted just before it, so that a change of stacking shows too. What cannot be
// fingerprinted (a picture code draws into) counts as changed every frame.
// What a drawing painted later hides wholly (a screen raised over one that
// plays on) is not looked at.
class FrameDamage {
public:
    // The pixel boxes of a `width` x `height` target to paint again for it
    // to show the stage as it is now; the whole target on the first frame,
    // after a change of size, of stage or of its background colour, after
    // `forget`, and when the boxes
    // would cover most of it anyway.
    std::vector<Rect> update(const Stage& stage, int width, int height);
    // The next update paints everything (the target lost its pixels).
    void forget() { stage_ = nullptr; }

private:
    struct Seen {
        Rect box;
        bool seenNow = false;
    };
    void walk(const DisplayObject& o, const Matrix& device, std::vector<Rect>& changed);
    void item(const DisplayObject& o, const Matrix& device, std::uint64_t paints, std::vector<Rect>& changed);

    const Stage* stage_ = nullptr;
    int width_ = 0, height_ = 0;
    std::uint32_t background_ = 0;
    std::unordered_map<std::uint64_t, Seen> seen_;
    // What is painted before this drawing is hidden by it: not looked at.
    const DisplayObject* hiddenUntil_ = nullptr;
    std::uint64_t previous_ = 0;  // the object of the last item
    std::uint64_t unknown_ = 0;   // numbers items that count as changed
};

}  // namespace engine
