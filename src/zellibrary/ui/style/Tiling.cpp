/*
 * Lays out tiles in a horizontal line, a vertical line or a block. All three reduce to a row along
 * one axis, which is filled piece by piece, centred on its parent's origin and, unless the scale
 * is constrained, resized to the wanted length. A block is a vertical row whose pieces are
 * themselves finished horizontal lines, so the same code runs at both levels.
 */
#include "zellibrary/ui/style/Tiling.hpp"

#include "engine/core/Error.hpp"
#include "zellibrary/ui/Extent.hpp"

#include <string_view>

namespace zel {
namespace {

using engine::Group;

/// Pieces in a row, along either axis.
struct Row {
    bool isHorizontal = false;
    double length = 0;
    // Pieces are added up to this count even when the length is already filled.
    int leastCount = 0;
    double gap = 0;
    bool isStretched = true;
    std::string_view stallMessage;
};

Row across(const Tiling& tiling, std::string_view stallMessage) {
    return {true,
            tiling.width,
            tiling.horizontalTiles,
            tiling.tileOffsetX,
            !tiling.constrainScale,
            stallMessage};
}

Row down(const Tiling& tiling, std::string_view stallMessage) {
    return {false,
            tiling.height,
            tiling.verticalTiles,
            tiling.tileOffsetY,
            !tiling.constrainScale,
            stallMessage};
}

// Goes on until both the length and the least count are met, so the row may overrun. A length of
// 100 with tiles of 30 and a gap of -5 steps by 25, placing four tiles at 0, 25, 50 and 75 that
// reach 105 in all.
void fill(Group& group, const Row& row, const TileMaker& makePiece) {
    double cursor = 0;
    for (int count = 0; cursor < row.length || count < row.leastCount; ++count) {
        engine::DisplayObject& piece = makePiece(group);
        piece.setPosition(row.isHorizontal ? engine::Vec2{cursor, 0} : engine::Vec2{0, cursor});
        const engine::Size size = extentOf(piece);
        const double step = (row.isHorizontal ? size.width : size.height) + row.gap;
        // A step of zero or less would keep the cursor from advancing, and a row with a length to
        // fill would never end.
        engine::ensure(step > 0, row.stallMessage);
        cursor += step;
    }
}

Group& addRow(Group& parent, const Row& row, const TileMaker& makePiece) {
    auto& group = parent.add<Group>();
    fill(group, row, makePiece);
    // The first piece sits at the row's origin, so without a new anchor the row would extend to
    // one side of the parent's centre.
    group.setReferencePoint(engine::ReferencePoint::Center);
    group.setPosition({0, 0});
    // Only the row's own axis is resized: the 105 above becomes 100, and the other dimension is
    // not set.
    if (row.isStretched && row.isHorizontal) {
        group.setWidth(row.length);
    } else if (row.isStretched) {
        group.setHeight(row.length);
    }
    return group;
}

Group& addNewHorizontalLine(Group& parent, const Tiling& tiling, const TileMaker& makeTile) {
    constexpr std::string_view kStall =
        "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative";
    return addRow(parent, across(tiling, kStall), makeTile);
}

Group& addNewVerticalLine(Group& parent, const Tiling& tiling, const TileMaker& makeTile) {
    constexpr std::string_view kStall =
        "ERROR: Style : addNewVerticalLine - tileOffsetY + tile height is negative";
    return addRow(parent, down(tiling, kStall), makeTile);
}

Group& addNewBlock(Group& parent, const Tiling& tiling, const TileMaker& makeTile) {
    constexpr std::string_view kStall =
        "ERROR: Style : addNewBlock - tileOffsetY + line height is negative";
    // Each line is complete, including its resize to the width, before its height is measured for
    // the step to the next.
    return addRow(parent, down(tiling, kStall), [&](Group& block) -> Group& {
        return addNewHorizontalLine(block, tiling, makeTile);
    });
}

} // namespace

// A tiling with neither a size nor a count takes the vertical path and gives an empty group.
Group& addTiles(Group& parent, const Tiling& tiling, const TileMaker& makeTile) {
    if (!tiling.isHorizontal()) {
        return addNewVerticalLine(parent, tiling, makeTile);
    }
    return tiling.isVertical() ? addNewBlock(parent, tiling, makeTile)
                               : addNewHorizontalLine(parent, tiling, makeTile);
}

} // namespace zel
