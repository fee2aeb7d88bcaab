/*
 * Checks polygons and builds the JSON records of bodies. Points are taken relative to the centre
 * of the frame that shares the body's name, then scaled to master pixels; a fixture without points
 * is a circle and gets only a radius. The centre comes from the box of the frame's drawing, so no
 * frame has to be rendered first.
 */
#include "image/Shapes.hpp"

#include "SourceError.hpp"
#include "image/Render.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using nlohmann::ordered_json;

constexpr std::size_t kMinVertices = 3;
constexpr std::size_t kMaxVertices = 8;

/// Positive when going from `a` to `b` to `c` turns clockwise on screen.
double turn(Point a, Point b, Point c) {
    // With y pointing down, (0, 0), (1, 0), (1, 1) give 1 * 1 - 0 * 1 = 1, a clockwise turn.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool isClockwiseConvex(const std::vector<Point>& points) {
    const std::size_t count = points.size();
    // Each vertex must lie strictly on the inner side of each edge it does not belong to. Testing
    // them all, not just the next one, also rejects a five-pointed star, whose corners all turn
    // the same way. Three points in line or a repeated point give 0 and fail.
    for (std::size_t edge = 0; edge < count; ++edge) {
        for (std::size_t other = 2; other < count; ++other) {
            if (turn(points[edge], points[(edge + 1) % count], points[(edge + other) % count]) <=
                0) {
                return false;
            }
        }
    }
    return true;
}

double toPixels(double units) {
    constexpr double kStepsPerPixel = 1000;
    // At 4 pixels a unit, 1.23456 units make 4.93824 and are kept as 4.938.
    return std::round(units * kMasterScale * kStepsPerPixel) / kStepsPerPixel;
}

ordered_json fixtureRecord(const Fixture& fixture, const Material& material, Point centre) {
    ordered_json record{{"pe_fixture_id", fixture.id},
                        {"density", material.density},
                        {"friction", material.friction},
                        {"bounce", material.bounce}};
    if (material.isSensor) {
        record["isSensor"] = true;
    }
    record["filter"] = {{"categoryBits", material.categoryBits},
                        {"maskBits", material.maskBits},
                        {"groupIndex", material.groupIndex}};
    if (fixture.points.empty()) {
        record["radius"] = toPixels(fixture.radius);
    }
    for (const Point& point : fixture.points) {
        // The first push_back() turns the missing "shape" into an array; it holds x and y by
        // turns, with y still pointing down.
        record["shape"].push_back(toPixels(point.x - centre.x));
        record["shape"].push_back(toPixels(point.y - centre.y));
    }
    return record;
}

Point frameCentre(const std::string& name, const Sources& sources) {
    const FrameSource* frame = sources.findFrame(name);
    if (!frame) {
        throw std::runtime_error("no sheet has a frame of this name");
    }
    return boxOf(frame->drawing).centre();
}

} // namespace

std::vector<Point> clockwiseConvex(std::vector<Point> points) {
    if (points.size() < kMinVertices || points.size() > kMaxVertices) {
        throw std::runtime_error(
            fmt::format("a polygon needs {} to {} vertices", kMinVertices, kMaxVertices));
    }
    if (!isClockwiseConvex(points)) {
        // A convex polygon given counter-clockwise passes once reversed; a concave one fails both
        // ways.
        std::ranges::reverse(points);
    }
    if (!isClockwiseConvex(points)) {
        throw std::runtime_error("a polygon is not convex");
    }
    return points;
}

ordered_json shapeCatalogue(const ShapesSource& bodies, const Sources& sources) {
    ordered_json catalogue;
    for (const auto& entry : bodies) {
        const auto& [name, body] = entry;
        const Point centre =
            blaming(body.declaredIn, name, [&] { return frameCentre(entry.first, sources); });
        for (const Fixture& fixture : body.fixtures) {
            // The entry is created by its first fixture, so a body without fixtures gets none.
            catalogue[name].push_back(fixtureRecord(fixture, body.material, centre));
        }
    }
    return catalogue;
}

} // namespace bake
