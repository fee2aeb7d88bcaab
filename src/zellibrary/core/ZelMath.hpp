#pragma once

#include "engine/core/Error.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/core/Random.hpp"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace zel {

/// A box with its corners, clockwise from the top left.
struct ObjectRect : engine::Bounds {
    engine::Vec2 v1() const { return {left, top}; }
    engine::Vec2 v2() const { return {right, top}; }
    engine::Vec2 v3() const { return {right, bottom}; }
    engine::Vec2 v4() const { return {left, bottom}; }
};

/// Edges and corners count as inside; a triangle without area contains nothing.
bool pPointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
/// The corners may be given clockwise or row by row.
bool pPointInRect(engine::Vec2 p, engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 c3,
                  engine::Vec2 c4);

/// Where `p` projects on the line: 0 at `a`, 1 at `b`. 0 when the two coincide.
double closestPointOnLineU(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);
engine::Vec2 closestPointOnLineSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);
double distanceToLineSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);
/// To the nearest side of a box whose corners are given row by row.
double distanceToBox(engine::Vec2 p, engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 c3,
                     engine::Vec2 c4);
/// To the nearest side, also from within.
double distanceToRect(engine::Vec2 p, const ObjectRect& rect);

/// Touching edges intersect.
bool rectIntersectsRect(const engine::Bounds& r1, const engine::Bounds& r2);
/// The object's size on screen, laid around its origin as if that were its centre.
ObjectRect getObjectRect(const engine::DisplayObject& object);

double vectorNorm(engine::Vec2 v);
/// The zero vector stays as it is.
void normalizeVector(engine::Vec2& v);

inline constexpr int kDefaultNormalDraws = 25;

/// The mean of `draws` uniform draws, so bell-shaped around the middle of the range.
double normalRandom(engine::Random& random, double min, double max,
                    int draws = kDefaultNormalDraws);

template <class T>
struct Weighted {
    T number;
    int freq = 0;
};

/// One entry, with a chance proportional to its weight. Throws when no weight is positive.
template <class T>
const T& drawNumberFromDistribution(engine::Random& random, const std::vector<Weighted<T>>& list) {
    std::int64_t total = 0;
    for (const auto& entry : list) {
        total += std::max(entry.freq, 0);
    }
    engine::ensure(total > 0, "drawNumberFromDistribution - no entry has a positive weight");

    std::int64_t left =
        total <= std::numeric_limits<int>::max()
            ? random.between(1, static_cast<int>(total))
            : static_cast<std::int64_t>(random.unit() * static_cast<double>(total)) + 1;
    for (const auto& entry : list) {
        left -= std::max(entry.freq, 0);
        if (left <= 0) {
            return entry.number;
        }
    }
    return list.back().number;
}

} // namespace zel
