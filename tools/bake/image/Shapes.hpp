#pragma once

#include "image/Sources.hpp"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace bake {

/// The polygon listed clockwise on screen. Throws unless it is convex with 3 to 8 vertices.
std::vector<Point> clockwiseConvex(std::vector<Point> points);

/// The shape catalogue that the game loads: master pixels from the centre of each body's frame.
nlohmann::ordered_json shapeCatalogue(const ShapesSource& bodies, const Sources& sources);

} // namespace bake
