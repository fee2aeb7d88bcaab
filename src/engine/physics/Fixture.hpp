#pragma once

#include "engine/core/Geometry.hpp"

#include <cstdint>
#include <variant>
#include <vector>

namespace engine {

/// Two fixtures meet when the mask of each has a bit in common with the category of the other.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;

    constexpr bool operator==(const CollisionFilter&) const = default;
};

/// Centred on the body's origin.
struct Circle {
    double radius = 0;
};

/// Convex, 3 to 8 corners, relative to the body's origin.
using Polygon = std::vector<Vec2>;

struct Fixture {
    std::variant<Circle, Polygon> shape;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    bool isSensor = false; ///< Contacts are reported, but nothing is pushed.
    CollisionFilter filter;
};

} // namespace engine
