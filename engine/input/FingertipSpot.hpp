#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.hpp"

namespace engine {

// Where a fingertip can land on something and take it: the centre of a
// square patch, every point of which reaches it. The patch is a fingertip,
// 40 stage units a side, or, for something drawn too small or thin for
// one, the biggest square its own drawing holds, so that whatever lies
// free can be taken. A sliver showing past what stands in front of it is
// not enough for a child's finger.
struct FingertipSpot {
    static constexpr double fingertip = 40;

    // `drawn`: the point lies on the thing's drawing; `reaches`: a touch
    // there reaches it. The patch round the centre of `box` if it is free,
    // else the free patch nearest that centre; none when there is none.
    static std::optional<Point> find(const Rect& box, const std::function<bool(Point)>& drawn,
                                     const std::function<bool(Point)>& reaches);
};

}  // namespace engine
