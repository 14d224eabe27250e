#pragma once

#include "engine/core/Geometry.hpp"

namespace engine {

class DisplayObject;
class Stage;

// What the stage paints, seen as a run of things painted in order: each
// drawing apart, and as one whatever is painted as a group.

// Painted as one, through a picture of its own: a faded, tinted, masked or
// blended object, a container kept as one picture.
bool paintedAsGroup(const DisplayObject& o);
// One item of the run: a drawing, or a group.
bool paintedWhole(const DisplayObject& o);

// The last drawing of the run that hides all of `area` (the stage's pixels
// on a target, `stageToTarget` its matrix): an authored drawing, painted on
// its own from a raster it keeps, wholly opaque there. Nothing painted before
// it shows, so it need not be painted, nor its changes looked for (a screen
// raised over another that plays on under it). Null when there is none.
const DisplayObject* hidingDrawing(const Stage& stage, const Matrix& stageToTarget, const Rect& area);

}  // namespace engine
