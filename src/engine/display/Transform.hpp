#pragma once

#include "engine/core/Geometry.hpp"

#include <optional>

namespace engine {

/// Where the x axis points after a clockwise turn: its cosine and sine, exact at right angles.
Vec2 turnOf(double degrees);

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales and turns about `pivot`, and puts that at `position`.
    static constexpr Transform placing(Vec2 position, Vec2 turn, Vec2 scale, Vec2 pivot = {}) {
        const Vec2 x = turn * scale.x;
        const Vec2 y = Vec2{-turn.y, turn.x} * scale.y;
        return {x, y, position - x * pivot.x - y * pivot.y};
    }
    static constexpr Transform scaling(Vec2 scale, Vec2 offset = {}) {
        return {{scale.x, 0}, {0, scale.y}, offset};
    }

    constexpr bool operator==(const Transform&) const = default;

    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The upright box around the image of `box`.
    Bounds apply(const Bounds& box) const;
    /// The point that is taken to `point`; nothing when the map flattens the plane.
    std::optional<Vec2> unapply(Vec2 point) const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    /// Whether upright boxes stay upright.
    constexpr bool keepsAxes() const {
        return (xAxis.y == 0 && yAxis.x == 0) || (xAxis.x == 0 && yAxis.y == 0);
    }
};

} // namespace engine
