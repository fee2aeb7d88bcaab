/*
 * Builds a frame from optional edge and corner pieces on the inside of a box whose centre is (0,
 * 0). The constructor walks a fixed table of places and, for each piece the style has, describes
 * the x and y axes separately, makes the picture, measures it and sets its centre. Tiling lengths
 * come from the box before the picture exists, while a corner's position needs the measured size.
 */
#include "zellibrary/ui/style/Border.hpp"

#include "engine/display/Rect.hpp"
#include "zellibrary/ui/Extent.hpp"
#include "zellibrary/ui/images/Images.hpp"
#include "zellibrary/ui/style/TiledImage.hpp"

#include <array>
#include <optional>

namespace zel {
namespace {

/// Where a piece lies on one axis of the box.
enum class Side { Low, Along, High };

// An edge has `Along` on one axis and a corner on neither, which is how `addPiece` tells them
// apart.
struct Place {
    std::optional<BorderPiece> BorderStyle::*piece;
    Side x;
    Side y;
};

// Pieces are added in this order, so the corners lie over the ends of the edges.
constexpr auto kPlaces = std::to_array<Place>({
    {&BorderStyle::topBorder, Side::Along, Side::Low},
    {&BorderStyle::bottomBorder, Side::Along, Side::High},
    {&BorderStyle::leftBorder, Side::Low, Side::Along},
    {&BorderStyle::rightBorder, Side::High, Side::Along},
    {&BorderStyle::topLeftCorner, Side::Low, Side::Low},
    {&BorderStyle::topRightCorner, Side::High, Side::Low},
    {&BorderStyle::bottomRightCorner, Side::High, Side::High},
    {&BorderStyle::bottomLeftCorner, Side::Low, Side::High},
});

/// A piece and its box, seen along one axis. The box's centre is 0.
struct Axis {
    Side side;
    // True at right angles to an edge, where the insets are ignored.
    bool isAcrossEdge;
    double box;
    double lowInset;
    double highInset;
    std::optional<double> ownLength;

    std::optional<double> length() const {
        return side == Side::Along ? ownLength.value_or(box - lowInset - highInset) : ownLength;
    }

    // In a box of 200, an extent of 40 with an inset of 5 gives -75, so the piece spans -95 to
    // -55.
    double fromLow(double extent) const {
        return (extent - box) / 2 + (isAcrossEdge ? 0 : lowInset);
    }
    double fromHigh(double extent) const {
        return (box - extent) / 2 - (isAcrossEdge ? 0 : highInset);
    }

    double centerFor(double extent) const {
        if (side != Side::Along) {
            return side == Side::Low ? fromLow(extent) : fromHigh(extent);
        }
        // Uses the intended length, not the measured one, so an untiled image is centred in its
        // span. In a box of 200, insets of 20 and 10 leave 170, centred at (170 - 200) / 2 + 20 =
        // 5. If the piece has its own length and both insets, the low inset decides.
        if (lowInset != 0) {
            return fromLow(*length());
        }
        return highInset != 0 ? fromHigh(*length()) : 0;
    }
};

engine::DisplayObject& addLook(const ZelUtil& art, engine::Group& border, const BorderPiece& piece,
                               const Axis& x, const Axis& y) {
    if (!piece.tiled) {
        return addImage(art, border, piece.image);
    }
    Tiling tiling = *piece.tiled;
    // An edge has a length along its side even without its own size; elsewhere the tiling's value
    // remains.
    tiling.width = x.length().value_or(tiling.width);
    tiling.height = y.length().value_or(tiling.height);
    return border.add<TiledImage>(art, piece.image, tiling);
}

void addPiece(const ZelUtil& art, engine::Group& border, const BorderPiece& piece,
              const Place& place, engine::Size box) {
    const Axis x{place.x,         place.y == Side::Along, box.width,
                 piece.insetLeft, piece.insetRight,       piece.width};
    const Axis y{place.y,        place.x == Side::Along, box.height,
                 piece.insetTop, piece.insetBottom,      piece.height};
    engine::DisplayObject& look =
        *withErrorHeading("ERROR : ZelStyle : newBorder - cant find border image",
                          [&] { return &addLook(art, border, piece, x, y); });
    const engine::Size extent = extentOf(look);
    look.setPosition({x.centerFor(extent.width), y.centerFor(extent.height)});
}

} // namespace

Border::Border(engine::Display& display, const ZelUtil& art, const BorderStyle& style,
               engine::Size box)
    : Group(display) {
    // Gives the group the whole box as its bounds, whichever pieces there are.
    add<engine::Rect>(engine::Bounds::fromCenter({}, box)).setVisible(false);
    for (const Place& place : kPlaces) {
        if (const auto& piece = style.*place.piece) {
            addPiece(art, *this, *piece, place, box);
        }
    }
    setReferencePoint(engine::ReferencePoint::Center);
}

} // namespace zel
