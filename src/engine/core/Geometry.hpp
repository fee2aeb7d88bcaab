/*
 * Plain value types for two-dimensional layout, computed in `double`. `Bounds` stores its four
 * edges rather than a corner and a size, and its factories convert from a `Vec2` and a `Size`.
 * Nothing checks that left stays below right, so some operations can yield an inverted box with a
 * negative width or height.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A point or a vector in content units; y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    // Exact comparison, without tolerance: 0.1 + 0.2 does not equal 0.3.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr double dot(Vec2 other) const { return x * other.x + y * other.y; }
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
};

/// An axis-aligned box. Its edges belong to it.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Bounds fromCorner(Vec2 topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    // Center {10, 10} and size {4, 6} give the corner {8, 7} and the edges 8, 7, 12, 13.
    static constexpr Bounds fromCenter(Vec2 center, Size size) {
        return fromCorner(center - Vec2{size.width / 2, size.height / 2}, size);
    }

    constexpr bool operator==(const Bounds&) const = default;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    // Touching counts: boxes that share just the edge x = 10 can intersect.
    constexpr bool intersects(const Bounds& other) const {
        return other.left <= right && other.right >= left && other.top <= bottom &&
               other.bottom >= top;
    }
    /// Smaller by `margin` on every side.
    constexpr Bounds inset(double margin) const {
        // A margin above half the width inverts the box: 0 to 10 inset by 6 runs from 6 to 4 and
        // contains no point.
        return {left + margin, top + margin, right - margin, bottom - margin};
    }
    /// The part that the two share; of no use unless they intersect.
    constexpr Bounds intersected(const Bounds& other) const {
        // For 0 to 4 and 6 to 10 this gives left 6 and right 4, a width of -2.
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr Bounds inflated(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    // Also covers the gap between the two. A default `Bounds` is the point at the origin, not an
    // empty box, so uniting with one pulls the origin in.
    constexpr Bounds united(const Bounds& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

} // namespace engine
