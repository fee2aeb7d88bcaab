#pragma once

#include "engine/display/Group.hpp"

#include <functional>

namespace zel {

/// How one tile is repeated. A width or a horizontal count makes a horizontal line, a height or a
/// vertical count a vertical one, and both make a block of horizontal lines.
struct Tiling {
    /// The gap after each tile or line; negative values overlap.
    double tileOffsetX = 0;
    double tileOffsetY = 0;
    /// The size to fill.
    double width = 0;
    double height = 0;
    /// The least number of tiles to a line, and of lines.
    int horizontalTiles = 0;
    int verticalTiles = 0;
    /// Leaves the tiles at their own size instead of stretching them to `width` and `height`.
    bool constrainScale = false;

    bool isHorizontal() const { return width > 0 || horizontalTiles > 0; }
    bool isVertical() const { return height > 0 || verticalTiles > 0; }
};

/// Adds one tile to `line` and returns it.
using TileMaker = std::function<engine::DisplayObject&(engine::Group& line)>;

/// Adds the line or block to `parent`, anchored at its centre, which lies at (0, 0). Throws when an
/// offset swallows a whole tile, because the tiling would never end.
engine::Group& addTiles(engine::Group& parent, const Tiling& tiling, const TileMaker& makeTile);

} // namespace zel
