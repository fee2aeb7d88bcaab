/*
 * Checks the physics outlines of the built game against the tables below and against the art.
 * Catalogues are parsed from the folder of the test program, and polygonOf turns their flat number
 * lists into points in content units, measured from the centre of the untrimmed frame. Some tests
 * compare corner counts, extents and materials with the tables. Others hold the outlines against
 * the frame rectangles of the base sheets, and the last one samples the pixels of the fourfold
 * images to see how far an outline strays from paint.
 */
#include "art/Picture.hpp"
#include "engine/core/Geometry.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vec2;
using nlohmann::json;
using Polygon = std::vector<Vec2>;

/// Shape catalogues measure in pixels of the fourfold art.
constexpr double kUnitsPerPixel = 0.25;

// What a catalogue must say about one body. The name is both its key among the shapes and the name
// of its frame in the sheet.
struct Body {
    std::string name;
    /// One count for each polygon.
    std::vector<std::size_t> vertices;
    // The size of the box around all the polygons together, in whole units, since the measured
    // size is rounded before it is compared.
    engine::Size extent;
    // The default lets most rows of the tables leave it out, and those bodies must then have an
    // empty id.
    std::string fixtureId{};
};

// The tests compare the number of rows with the size of the catalogue, so a new body needs a row
// here. The counts follow the order of the fixtures: "cobra2" must have polygons of 8, 3 and 4
// corners, in that order.
const std::vector<Body> kObstacles = {
    {"tronco", {5}, {57, 55}},
    {"tronco2", {6}, {51, 98}},
    {"tronco3", {6}, {53, 133}},
    {"tronco4", {6}, {53, 179}},
    {"tronco2_1", {6}, {109, 95}},
    {"tronco3_1", {6}, {102, 137}},
    {"cobra2", {8, 3, 4}, {72, 56}},
    {"cacto1", {7}, {78, 68}, "cactus"},
    {"planta1", {6, 4}, {57, 84}},
    {"pedra", {7}, {93, 83}, "stone"},
    {"plantafeia03", {4}, {46, 106}},
    {"aranha01", {7}, {57, 121}},
    {"teia", {3, 3, 3, 4}, {140, 49}, "teia"},
    {"espinho1_menor", {3}, {171, 28}},
    {"espinho2_menor", {3, 3}, {167, 30}},
    {"espinho1_maior", {3}, {199, 31}},
    {"espinho2_maior", {3, 4}, {208, 40}},
};

const std::vector<Body> kItems = {
    {"banana", {4}, {27, 29}},
    {"blueberry", {5}, {24, 30}},
    {"greenapple", {4}, {24, 29}},
    {"half-greenapple", {4}, {21, 30}},
    {"kiwi", {5}, {29, 30}},
    {"half-kiwi", {5}, {25, 27}},
    {"orange", {5}, {23, 31}},
    {"papaya", {5}, {32, 31}},
    {"half-papaya", {5}, {25, 26}},
    {"redapple", {4}, {22, 31}},
    {"half-redapple", {4}, {21, 28}},
    {"pineapple", {5}, {27, 40}},
    {"piece-pineapple", {4}, {32, 31}},
    {"watermelon", {6}, {38, 45}},
    {"half-watermelon", {6}, {32, 37}},
    {"piece-watermelon", {4}, {23, 30}},
    {"pepper", {4}, {31, 31}},
    {"chicken", {6}, {22, 36}},
    {"cake", {5}, {31, 32}},
    {"goldenwater01", {6}, {55, 66}},
};

json loadCatalogue(const std::string& name) {
    const auto resources = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return json::parse(std::ifstream(resources / "assets/ScreenGame" / (name + ".json")));
}

/// A fixture record without its geometry.
json material(int categoryBits, int maskBits) {
    // The comparison takes in the whole record, so a missing or an additional key fails as surely
    // as a wrong value. The empty id is replaced for each body by expectBody.
    return {
        {"pe_fixture_id", ""},
        {"density", 2},
        {"friction", 0},
        {"bounce", 0},
        {"filter", {{"categoryBits", categoryBits}, {"maskBits", maskBits}, {"groupIndex", 0}}}};
}

Polygon polygonOf(const json& fixture) {
    const auto numbers = fixture.at("shape").get<std::vector<double>>();
    Polygon polygon;
    // The list holds x and y by turns: 40, -40 becomes the point (10, -10). With an odd count the
    // last `at` throws instead of reading past the end.
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        polygon.push_back(Vec2{numbers[i], numbers.at(i + 1)} * kUnitsPerPixel);
    }
    return polygon;
}

/// Every other vertex must lie strictly to the right of each edge, as seen on screen. That also
/// rules out stars and straight corners, which the physics world would silently reshape.
bool isConvexAndClockwise(const Polygon& polygon) {
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 edge = polygon[(i + 1) % count] - polygon[i];
        // Steps 0 and 1 are the ends of the edge itself, whose product would be 0, so the check
        // starts at 2. With fewer than three corners nothing is compared and the result is true;
        // expectBody catches that by the corner count.
        for (std::size_t step = 2; step < count; ++step) {
            const Vec2 other = polygon[(i + step) % count] - polygon[i];
            // With y growing downwards a positive cross product means right of the edge. For the
            // corners (0, 0), (10, 0), (10, 10) it is 10 * 10 - 0 * 10 = 100. A third point in
            // line with the edge gives 0 and is refused.
            if (edge.x * other.y - edge.y * other.x <= 0) {
                return false;
            }
        }
    }
    return true;
}

/// The corners of the box around a body, in content units from its origin.
struct Span {
    // As y grows downwards, this is the top left corner and `high` the bottom right one.
    Vec2 low;
    Vec2 high;
};

Span spanOf(const json& fixtures) {
    // The box starts from a real corner and not from zero, or a body wholly to one side of the
    // origin would get too large a box. There must be at least one fixture with a point, otherwise
    // `at` throws.
    const Vec2 first = polygonOf(fixtures.at(0)).at(0);
    Span span{first, first};
    for (const json& fixture : fixtures) {
        for (const Vec2 point : polygonOf(fixture)) {
            span.low = {std::min(span.low.x, point.x), std::min(span.low.y, point.y)};
            span.high = {std::max(span.high.x, point.x), std::max(span.high.y, point.y)};
        }
    }
    return span;
}

void expectBody(const json& fixtures, const Body& body, json expectedMaterial) {
    // The expected record comes by value, so giving it this body's id does not touch the caller's
    // copy.
    expectedMaterial["pe_fixture_id"] = body.fixtureId;
    std::vector<std::size_t> vertices;
    // Each fixture is copied, since its shape is taken out once it has been checked. What remains
    // is the material, which can then be compared as a whole.
    for (json fixture : fixtures) {
        const Polygon polygon = polygonOf(fixture);
        EXPECT_TRUE(isConvexAndClockwise(polygon)) << fixture.at("shape");
        vertices.push_back(polygon.size());
        fixture.erase("shape");
        EXPECT_EQ(fixture, expectedMaterial);
    }
    EXPECT_EQ(vertices, body.vertices);

    const auto [low, high] = spanOf(fixtures);
    // Corners may lie on fractions of a unit, so the size is rounded: a width of 56.75 counts as
    // 57.
    EXPECT_EQ(std::round(high.x - low.x), body.extent.width);
    EXPECT_EQ(std::round(high.y - low.y), body.extent.height);
}

const json& frameOf(const json& sheet, const std::string& name) {
    // The index counts from 1 and the array from 0.
    return sheet.at("sheet").at("frames").at(sheet.at("frameIndex").at(name).get<std::size_t>() -
                                             1);
}

/// The painted part of a trimmed base frame, from the centre of the untrimmed one.
Span paintedSpanOf(const json& frame) {
    const Vec2 size{frame.at("width"), frame.at("height")};
    // A frame without source keys is untrimmed, so its own size is the whole size and its offset
    // is zero. As an example, a rectangle of 80 x 50 kept at (10, 5) of a frame of 100 x 60
    // reaches from (-40, -25) to (40, 25). The result is in the pixels of the sheet that was
    // given, which are units only for the base sheet.
    const Vec2 whole{frame.value("sourceWidth", size.x), frame.value("sourceHeight", size.y)};
    const Vec2 low = Vec2{frame.value("sourceX", 0.0), frame.value("sourceY", 0.0)} - whole / 2;
    return {low, low + size};
}

void expectOnArt(const json& shapes, const json& sheet, const std::vector<Body>& bodies) {
    // An outline may pass the painted rectangle by one unit on each side.
    constexpr double kSlack = 1;
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.name);
        const Span outline = spanOf(shapes.at(body.name));
        const Span art = paintedSpanOf(frameOf(sheet, body.name));
        EXPECT_GE(outline.low.x, art.low.x - kSlack);
        EXPECT_GE(outline.low.y, art.low.y - kSlack);
        EXPECT_LE(outline.high.x, art.high.x + kSlack);
        EXPECT_LE(outline.high.y, art.high.y + kSlack);
    }
}

TEST(Bodies, ObstaclesAreSolidPolygonsOfTheirSize) {
    const json shapes = loadCatalogue("Enemy-shapes");
    EXPECT_EQ(shapes.size(), kObstacles.size());
    for (const Body& body : kObstacles) {
        SCOPED_TRACE(body.name);
        // The mask 5 consists of the bits 1 and 4, the categories that the tests below expect of
        // the hero and of the items.
        expectBody(shapes.at(body.name), body, material(8, 5));
    }
}

TEST(Bodies, ItemsAreSensorPolygonsOfTheirSize) {
    const json shapes = loadCatalogue("Game-shapes");
    json sensor = material(4, 15);
    sensor["isSensor"] = true;
    EXPECT_EQ(shapes.size(), kItems.size() + 1) << "the items and the hero";
    for (const Body& body : kItems) {
        SCOPED_TRACE(body.name);
        expectBody(shapes.at(body.name), body, sensor);
    }
}

TEST(Bodies, TheHeroIsOneSolidCircle) {
    const json fixtures = loadCatalogue("Game-shapes").at("normal_andando01");
    ASSERT_EQ(fixtures.size(), 1U);
    json circle = fixtures.at(0);
    // The radius is a fraction and is compared on its own, then removed so that the rest can be
    // compared exactly. In units it is 106.005 / 4, about 26.5.
    EXPECT_DOUBLE_EQ(circle.at("radius").get<double>(), 106.005);
    circle.erase("radius");
    EXPECT_EQ(circle, material(1, 15));
}

TEST(Bodies, NoOutlineReachesBeyondItsArt) {
    // The base sheets are used here, because their pixels are units and can be compared with the
    // outlines directly.
    expectOnArt(loadCatalogue("Enemy-shapes"), loadCatalogue("Enemies-sheet"), kObstacles);
    expectOnArt(loadCatalogue("Game-shapes"), loadCatalogue("Item-sheet"), kItems);
}

// An obstacle is placed by an edge of its frame, so spare height would move its body.
TEST(Bodies, ObstacleFramesAreNoTallerThanTheirOutlinesNeed) {
    constexpr double kMostSpareHeight = 6;
    constexpr double kMostGapAtTheEdge = 1.5;
    const std::set<std::string> kHanging{"plantafeia03",   "aranha01",       "teia",
                                         "espinho1_menor", "espinho2_menor", "espinho1_maior",
                                         "espinho2_maior"};
    const json shapes = loadCatalogue("Enemy-shapes");
    const json sheet = loadCatalogue("Enemies-sheet");
    for (const Body& body : kObstacles) {
        SCOPED_TRACE(body.name);
        const json& frame = frameOf(sheet, body.name);
        // A trimmed frame counts with its untrimmed height, because that is the one whose edges
        // place the sprite.
        const double height = frame.value("sourceHeight", frame.at("height").get<double>());
        EXPECT_LE(height, body.extent.height + kMostSpareHeight);
        // Ground obstacles stand on their bottom edge, the others hang from their top edge.
        const Span outline = spanOf(shapes.at(body.name));
        if (kHanging.contains(body.name)) {
            // The origin is the frame's centre, so its top edge lies at -height / 2. With a height
            // of 110 and an outline that begins at -54 the gap is -54 + 55 = 1, which is allowed.
            EXPECT_LE(outline.low.y + height / 2, kMostGapAtTheEdge);
        } else {
            // The bottom edge lies at height / 2, so the difference is the gap beneath the
            // outline.
            EXPECT_LE(height / 2 - outline.high.y, kMostGapAtTheEdge);
        }
    }
}

/// How far each pixel of a frame of the fourfold art lies from its nearest painted pixel, in units.
class DistanceToPaint {
public:
    DistanceToPaint(const test::Picture& image, const json& frame)
        : width_(frame.at("width")), height_(frame.at("height")),
          distances_(std::size_t(width_) * std::size_t(height_), kFar) {
        constexpr int kHalfOpaque = 128;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                // The last channel is alpha. Pixels at least half opaque count as paint and start
                // at distance 0, the rest keep kFar until the sweeps reach them.
                if (image.at(int(frame["x"]) + x, int(frame["y"]) + y).back() >= kHalfOpaque) {
                    distance(x, y) = 0;
                }
            }
        }
        // Two sweeps of the chamfer transform, one from each corner.
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                // Going right and down, these four neighbours have already been visited, so
                // distances spread that way in a single pass. The second sweep runs backwards with
                // the opposite neighbours.
                relax(x, y, {{-1, 0}, {0, -1}, {-1, -1}, {1, -1}});
            }
        }
        for (int y = height_ - 1; y >= 0; --y) {
            for (int x = width_ - 1; x >= 0; --x) {
                relax(x, y, {{1, 0}, {0, 1}, {1, 1}, {-1, 1}});
            }
        }
    }

    double at(int x, int y) const { return distances_[index(x, y)] * kUnitsPerPixel; }

private:
    // A frame without paint keeps this value throughout, so any outline over it fails the limit.
    static constexpr double kFar = 1e9;

    std::size_t index(int x, int y) const { return std::size_t(y) * width_ + x; }
    double& distance(int x, int y) { return distances_[index(x, y)]; }

    void relax(int x, int y, std::initializer_list<std::pair<int, int>> neighbours) {
        for (const auto& [dx, dy] : neighbours) {
            const int nx = x + dx;
            const int ny = y + dy;
            // Neighbours outside the frame are left out, so the paint of another frame on the
            // sheet has no influence.
            if (nx >= 0 && ny >= 0 && nx < width_ && ny < height_) {
                // A path is made of straight steps of 1 and diagonal ones of about 1.414. Paint 2
                // across and 1 down is thus 2.414 away and not the true 2.236, so the result can
                // be too large but not too small, apart from rounding.
                distance(x, y) = std::min(distance(x, y), distance(nx, ny) + std::hypot(dx, dy));
            }
        }
    }

    // Both sizes must be declared before the distances, whose initialiser multiplies them.
    int width_;
    int height_;
    std::vector<double> distances_;
};

bool isInside(const Polygon& polygon, Vec2 point) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        const Vec2 other = point - polygon[i];
        // A point on an edge counts as inside. The test holds only for convex polygons that run
        // clockwise on screen, the form that expectBody demands.
        if (edge.x * other.y - edge.y * other.x < 0) {
            return false;
        }
    }
    return true;
}

/// Every part of an outline must lie on or close to paint: a hit there must look like one.
void expectCloseToPaint(const std::string& shapesName, const std::string& sheetName,
                        const std::vector<Body>& bodies) {
    // In units, so 40 pixels of the fourfold art.
    constexpr double kFarthest = 10;
    const json shapes = loadCatalogue(shapesName);
    const json sheet = loadCatalogue(sheetName + "-ipadhd");
    const auto resources = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const test::Picture image(resources / "assets/ScreenGame" / (sheetName + "-ipadhd.png"));
    for (const Body& body : bodies) {
        const json& frame = frameOf(sheet, body.name);
        const DistanceToPaint distances(image, frame);
        std::vector<Polygon> polygons;
        for (const json& fixture : shapes.at(body.name)) {
            polygons.push_back(polygonOf(fixture));
        }
        // The centre of the untrimmed frame, in pixels from the rectangle's corner.
        const Vec2 origin = -paintedSpanOf(frame).low;
        double farthest = 0;
        // Only the kept rectangle is sampled. What an outline covers beyond it is limited to one
        // unit by NoOutlineReachesBeyondItsArt.
        for (int y = 0; y < frame.at("height"); ++y) {
            for (int x = 0; x < frame.at("width"); ++x) {
                // Half a pixel is added to test the pixel's centre. With the origin at x = 200,
                // pixel 240 lies at (240.5 - 200) / 4 = 10.125 units.
                const Vec2 point = (Vec2{x + 0.5, y + 0.5} - origin) * kUnitsPerPixel;
                const auto covers = [&](const Polygon& polygon) {
                    return isInside(polygon, point);
                };
                // Pixels outside the outline are skipped: paint may extend beyond the body, but
                // the body may not stray far from paint.
                if (std::ranges::any_of(polygons, covers)) {
                    farthest = std::max(farthest, distances.at(x, y));
                }
            }
        }
        EXPECT_LE(farthest, kFarthest) << body.name;
    }
}

TEST(Bodies, EveryPartOfAnOutlineLiesCloseToPaint) {
    expectCloseToPaint("Enemy-shapes", "Enemies-sheet", kObstacles);
    expectCloseToPaint("Game-shapes", "Item-sheet", kItems);
}

} // namespace
