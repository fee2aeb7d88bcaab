/*
 * Builds rounded rectangles out of rings of vertices that follow the outline at various distances.
 * A fill is a fan inside one ring, and a stroke is a series of bands between rings; soft edges
 * come from bands whose opacity runs down to zero. The rings of one mesh have equally many
 * vertices in the same order, so bands can join them index by index. Distances are worked out in
 * the rectangle's coordinates, and points become pixels as they enter the batch.
 */
#include "engine/desktop/drawing/RectMesh.hpp"

#include "engine/desktop/drawing/Batch.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// Half the width of a smooth edge, in pixels.
constexpr double kFeather = 0.5;
constexpr double kMaxSegmentsPerCorner = 32;
/// From each corner, clockwise from the top left, towards the inside.
constexpr std::array<Vec2, 4> kInwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

Color colorAt(const Gradient& gradient, const Bounds& box, Vec2 point) {
    using enum Gradient::Direction;
    const bool isVertical = gradient.direction == Down || gradient.direction == Up;
    const double along =
        isVertical ? (point.y - box.top) / box.height() : (point.x - box.left) / box.width();
    // Up and Left run against the axis: for Up, the bottom edge has along = 1 and so t = 0, the
    // from colour.
    const double t = gradient.direction == Down || gradient.direction == Right ? along : 1 - along;
    const auto mix = [&](double Color::*channel) {
        // The clamp is for feathered rings, which reach slightly outside the box.
        return std::lerp(gradient.from.*channel, gradient.to.*channel, std::clamp(t, 0.0, 1.0));
    };
    return {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)};
}

/// Builds a rectangle from rings: copies of its outline, moved outwards or inwards.
class RectMesh {
public:
    // The radius is limited to half the shorter side, so 30 on a box of 100 by 40 becomes 20. At 2
    // pixels per unit, pixel_ is 0.5.
    RectMesh(Batch& batch, const RectRequest& rect, const Transform& toPixels)
        : batch_(batch), toPixels_(toPixels),
          box_(Transform().apply(rect.quad.box)), pixel_{1 / toPixels.xAxis.length(),
                                                         1 / toPixels.yAxis.length()},
          radius_(std::clamp(rect.cornerRadius, 0.0, std::min(box_.width(), box_.height()) / 2)) {
        if (radius_ > 0) {
            // About a tenth of a pixel from the true arc.
            const double pixels =
                (radius_ + std::max(0.0, rect.stroke.width) / 2) / std::min(pixel_.x, pixel_.y);
            segments_ =
                static_cast<int>(std::min(std::ceil(2 * std::sqrt(pixels)), kMaxSegmentsPerCorner));
        }
    }

    void fill(const Gradient& paint) {
        if (box_.width() == 0 || box_.height() == 0 || (paint.from.a <= 0 && paint.to.a <= 0)) {
            return;
        }
        if (radius_ == 0 && toPixels_.keepsAxes()) {
            batch_.addFan(addRing(0, 0, paint, 1));
            return;
        }
        // Opacity falls from full half a pixel inside the outline to zero half a pixel outside.
        const int inner = addRing(0, -kFeather, paint, 1);
        // The fan runs to the newest vertex, so it must be added before the outer ring.
        batch_.addFan(inner);
        addBand(inner, addRing(0, kFeather, paint, 0));
    }

    void outline(const Stroke& stroke) {
        if (stroke.width <= 0 || stroke.color.a <= 0) {
            return;
        }
        // A line thinner than a pixel is drawn one pixel wide, and fainter.
        const double width = std::max({stroke.width, pixel_.x, pixel_.y});
        // A line a quarter of a pixel wide is drawn at a quarter of its opacity.
        const double strength = stroke.width / width;
        const Gradient paint{stroke.color, stroke.color};
        const std::array rings{addRing(-width / 2, -kFeather, paint, 0),
                               addRing(-width / 2, kFeather, paint, strength),
                               addRing(width / 2, -kFeather, paint, strength),
                               addRing(width / 2, kFeather, paint, 0)};
        for (std::size_t i = 1; i < rings.size(); ++i) {
            addBand(rings[i - 1], rings[i]);
        }
    }

private:
    // Square corners give 4 vertices, and 8 segments give 36.
    int ringSize() const { return static_cast<int>(kInwards.size()) * (segments_ + 1); }

    /// The outline moved outwards by `units` and by `pixels`. Returns its first vertex.
    int addRing(double units, double pixels, const Gradient& paint, double opacity) {
        const Vec2 growth = Vec2{units, units} + pixel_ * pixels;
        // A ring moved inwards by more than half the box collapses onto its centre line instead of
        // turning inside out.
        const Size size{std::max(0.0, box_.width() + 2 * growth.x),
                        std::max(0.0, box_.height() + 2 * growth.y)};
        const auto corners = cornersOf(Bounds::fromCenter(box_.center(), size));
        // Square corners stay square even when the ring moves outwards.
        const Vec2 radii =
            radius_ > 0 ? Vec2{std::max(0.0, radius_ + growth.x), std::max(0.0, radius_ + growth.y)}
                        : Vec2{};
        const int first = batch_.vertexCount();
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            for (int step = 0; step <= segments_; ++step) {
                // The top left arc starts with (1, 1) + (-1, 0) = (0, 1): on the left edge, one
                // radius below the corner.
                const Vec2 way = kInwards[corner] + arcDirection(corner, step);
                const Vec2 point = corners[corner] + Vec2{way.x * radii.x, way.y * radii.y};
                // A stroke has equal colours, so it skips colorAt, which would divide by zero on a
                // box without width or height.
                Color color = paint.from == paint.to ? paint.from : colorAt(paint, box_, point);
                color.a *= opacity;
                batch_.addVertex(toPixels_.apply(point), color);
            }
        }
        return first;
    }

    /// From the centre of a corner's arc; the first arc begins pointing left.
    Vec2 arcDirection(std::size_t corner, int step) const {
        // One vertex per corner needs no direction, and the division below needs at least one
        // segment.
        if (segments_ == 0) {
            return {};
        }
        return -turnOf(90 * (static_cast<double>(corner) + static_cast<double>(step) / segments_));
    }

    void addBand(int inner, int outer) {
        for (int i = 0; i < ringSize(); ++i) {
            // The last vertex joins up with the first and closes the band.
            const int next = (i + 1) % ringSize();
            batch_.addTriangle(inner + i, outer + i, outer + next);
            batch_.addTriangle(inner + i, outer + next, inner + next);
        }
    }

    Batch& batch_;
    Transform toPixels_;
    Bounds box_;
    Vec2 pixel_; ///< The size of one in the rectangle's coordinates.
    double radius_;
    int segments_ = 0;
};

} // namespace

void addRectMesh(Batch& batch, const RectRequest& rect, const Transform& contentToPixels) {
    const Transform toPixels = contentToPixels * rect.quad.toContent;
    // RectMesh divides by the lengths of both axes.
    if (toPixels.xAxis == Vec2{} || toPixels.yAxis == Vec2{}) {
        return;
    }
    // Has to come before the mesh, since a flush would invalidate its vertex indices.
    batch.use(nullptr, blendOver());
    RectMesh mesh(batch, rect, toPixels);
    mesh.fill(rect.fill);
    mesh.outline(rect.stroke);
}

} // namespace engine
