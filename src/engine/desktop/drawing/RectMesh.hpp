#pragma once

#include "engine/display/DrawList.hpp"

namespace engine {

class Batch;

/// Adds the triangles of a rectangle's fill and stroke. Curved and slanted edges fade out over one
/// pixel; the edges of an upright, square-cornered fill are hard, so that neighbours join.
void addRectMesh(Batch& batch, const RectRequest& rect, const Transform& contentToPixels);

} // namespace engine
