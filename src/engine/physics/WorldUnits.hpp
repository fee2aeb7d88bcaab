#pragma once

#include "engine/core/Geometry.hpp"

#include <box2d/b2_math.h>

#include <numbers>

/// Between the engine's numbers and those of Box2D. Only for use inside this folder.

namespace engine {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

inline b2Vec2 toWorld(Vec2 vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

inline Vec2 fromWorld(b2Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace engine
