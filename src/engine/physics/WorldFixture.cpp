/*
 * Turns a fixture given in content units into a Box2D shape and definition, and attaches it to a
 * body. `std::visit` picks the `toShape` overload for a circle or a polygon, and each checks its
 * input before a shape is made. For a polygon, corners that nearly coincide are merged first, and
 * the area is judged on those that remain.
 */
#include "engine/physics/WorldFixture.hpp"

#include "engine/core/Error.hpp"
#include "engine/physics/WorldUnits.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <variant>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kMinCorners = 3;
/// In metres: what Box2D cannot tell apart.
constexpr float kResolution = b2_linearSlop / 2;

std::vector<b2Vec2> distinctCorners(const Polygon& polygon, double scale) {
    std::vector<b2Vec2> corners;
    for (const Vec2 point : polygon) {
        const b2Vec2 corner = toWorld(point / scale);
        // With the usual slop of 0.005 the limit is 0.0025 m: at scale 30, points 0.06 units apart
        // are 0.002 m apart and become one corner.
        const auto isSame = [&](b2Vec2 other) { return b2Distance(corner, other) < kResolution; };
        if (std::ranges::none_of(corners, isSame)) {
            corners.push_back(corner);
        }
    }
    return corners;
}

bool hasArea(const std::vector<b2Vec2>& corners) {
    float doubledArea = 0;
    // Adds up a fan of triangles from the first corner. The unit square gives 1 + 1 = 2, twice its
    // area; fewer than three corners give 0.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        doubledArea += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    // The sign depends on the winding, and either is accepted. Infinite or NaN corners fail the
    // finiteness test.
    return std::isfinite(doubledArea) && std::abs(doubledArea) > kResolution * kResolution;
}

b2CircleShape toShape(const Circle& circle, double scale) {
    ensure(circle.radius > 0, "a circle fixture needs a positive radius");
    b2CircleShape shape;
    shape.m_radius = static_cast<float>(circle.radius / scale);
    return shape;
}

b2PolygonShape toShape(const Polygon& polygon, double scale) {
    ensure(polygon.size() >= kMinCorners && polygon.size() <= b2_maxPolygonVertices,
           "a polygon fixture needs 3 to 8 corners");
    const auto corners = distinctCorners(polygon, scale);
    // The count above was taken before merging; if fewer than three corners are left, this check
    // refuses them.
    ensure(hasArea(corners), "a polygon fixture needs an area");
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int>(corners.size()));
    return shape;
}

// Keeps only the address of `shape`, which must therefore live until `CreateFixture` has cloned
// it.
b2FixtureDef toDefinition(const Fixture& fixture, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = static_cast<float>(fixture.density);
    definition.friction = static_cast<float>(fixture.friction);
    definition.restitution = static_cast<float>(fixture.bounce);
    definition.isSensor = fixture.isSensor;
    definition.filter.categoryBits = fixture.filter.categoryBits;
    definition.filter.maskBits = fixture.filter.maskBits;
    definition.filter.groupIndex = fixture.filter.groupIndex;
    return definition;
}

} // namespace

void addFixture(b2Body& body, const Fixture& fixture, double scale) {
    const auto add = [&](const auto& outline) {
        const auto shape = toShape(outline, scale);
        const b2FixtureDef definition = toDefinition(fixture, shape);
        body.CreateFixture(&definition);
    };
    std::visit(add, fixture.shape);
}

} // namespace engine
