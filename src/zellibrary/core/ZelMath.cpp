#include "zellibrary/core/ZelMath.hpp"

#include "engine/display/DisplayObject.hpp"

#include <algorithm>

namespace zel {

using engine::Vec2;

bool pPointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 e0 = c - a;
    const Vec2 e1 = b - a;
    const Vec2 e2 = p - a;
    // The barycentric coordinates, left multiplied by their positive denominator so that a point
    // on an edge is not lost to rounding.
    const double denominator = e0.dot(e0) * e1.dot(e1) - e0.dot(e1) * e0.dot(e1);
    const double u = e1.dot(e1) * e0.dot(e2) - e0.dot(e1) * e1.dot(e2);
    const double v = e0.dot(e0) * e1.dot(e2) - e0.dot(e1) * e0.dot(e2);
    return denominator > 0 && u >= 0 && v >= 0 && u + v <= denominator;
}

bool pPointInRect(Vec2 p, Vec2 c1, Vec2 c2, Vec2 c3, Vec2 c4) {
    return pPointInTriangle(p, c1, c2, c3) || pPointInTriangle(p, c1, c3, c4) ||
           pPointInTriangle(p, c2, c3, c4);
}

double closestPointOnLineU(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 line = b - a;
    return line == Vec2{} ? 0 : (p - a).dot(line) / line.dot(line);
}

Vec2 closestPointOnLineSegment(Vec2 p, Vec2 a, Vec2 b) {
    return a + (b - a) * std::clamp(closestPointOnLineU(p, a, b), 0.0, 1.0);
}

double distanceToLineSegment(Vec2 p, Vec2 a, Vec2 b) {
    return (p - closestPointOnLineSegment(p, a, b)).length();
}

double distanceToBox(Vec2 p, Vec2 c1, Vec2 c2, Vec2 c3, Vec2 c4) {
    return std::min({distanceToLineSegment(p, c1, c2), distanceToLineSegment(p, c3, c4),
                     distanceToLineSegment(p, c1, c3), distanceToLineSegment(p, c2, c4)});
}

double distanceToRect(Vec2 p, const ObjectRect& rect) {
    return distanceToBox(p, rect.v1(), rect.v2(), rect.v4(), rect.v3());
}

bool rectIntersectsRect(const engine::Bounds& r1, const engine::Bounds& r2) {
    return r1.intersects(r2);
}

ObjectRect getObjectRect(const engine::DisplayObject& object) {
    return {engine::Bounds::fromCenter(object.localToContent({}), object.contentBounds().size())};
}

double vectorNorm(Vec2 v) {
    return v.length();
}

void normalizeVector(Vec2& v) {
    if (const double length = v.length(); length > 0) {
        v = v / length;
    }
}

double normalRandom(engine::Random& random, double min, double max, int draws) {
    engine::ensure(draws > 0, "normalRandom - the number of draws must be positive");
    double sum = 0;
    for (int i = 0; i < draws; ++i) {
        sum += min + (max - min) * random.unit();
    }
    return sum / draws;
}

} // namespace zel
