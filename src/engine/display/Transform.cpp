/*
 * Does the parts of affine geometry that need more than a product: exact turns, the box around a
 * mapped box, and the way back from a mapped point.
 */
#include "engine/display/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Vec2 turnOf(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const Vec2 turn{std::cos(radians), std::sin(radians)};
    // The cosine of 90 degrees comes out near 6e-17, not 0, which would fail the exact comparisons
    // in keepsAxes().
    return std::fmod(degrees, 90) == 0 ? Vec2{std::round(turn.x), std::round(turn.y)} : turn;
}

Bounds Transform::apply(const Bounds& box) const {
    const Vec2 left = xAxis * box.left;
    const Vec2 right = xAxis * box.right;
    const Vec2 top = yAxis * box.top;
    const Vec2 bottom = yAxis * box.bottom;
    // The x and y shares of a corner vary independently, so the extremes of each can be added
    // without mapping four corners.
    return {origin.x + std::min(left.x, right.x) + std::min(top.x, bottom.x),
            origin.y + std::min(left.y, right.y) + std::min(top.y, bottom.y),
            origin.x + std::max(left.x, right.x) + std::max(top.x, bottom.x),
            origin.y + std::max(left.y, right.y) + std::max(top.y, bottom.y)};
}

std::optional<Vec2> Transform::unapply(Vec2 point) const {
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        return std::nullopt;
    }
    const Vec2 offset = point - origin;
    // Cramer's rule: for scales 2 and 4 and no offset, (6, 8) has determinant 8 and gives (3, 2).
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
           determinant;
}

} // namespace engine
