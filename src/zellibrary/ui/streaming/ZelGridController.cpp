/*
 * Streams grid cells by turning them into trigger rectangles for the stage. The constructor queues
 * one screenful and updates; the stage then calls `addItem` for cells to place and `removeItem`
 * for those to drop. After an update, `onUpdated` refills the buffer with the holes in the placed
 * block and the ring around it, so the grid grows outwards step by step. `occupied_` and
 * `boundary_` link these steps and have to change together with the items.
 */
#include "zellibrary/ui/streaming/ZelGridController.hpp"

#include "engine/core/Random.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

namespace zel {
namespace {

using engine::Vec2;
using Grid = ZelGridController;

void validate(const Grid::Options& options) {
    // Written as a negation so that a NaN fails too. Later code divides by both sizes.
    if (!(options.width > 0 && options.height > 0)) {
        fail("ZelGridController", "newGridController", "cells need a width and a height above 0");
    }
    // A table without rows skips the loop, so `front` is never called on it. It passes, and its
    // grid places nothing.
    for (const auto& row : options.images) {
        if (row.size() != options.images.front().size()) {
            fail("ZelGridController", "newGridController", "all rows must be of the same length");
        }
    }
}

// Turns offsets counted in cells into coordinates, outwards from each edge: with a right edge at
// 320 and cells 320 wide, an offset of 1 gives 640. An edge without an exit offset uses its
// insertion offset for both frames.
ZelStage::Configuration framesFor(const ZelScreenDimensions& screen, const Grid::Options& grid) {
    const auto left = [&](double cells) { return screen.screenLeft - cells * grid.width; };
    const auto right = [&](double cells) { return screen.screenRight + cells * grid.width; };
    const auto top = [&](double cells) { return screen.screenTop - cells * grid.height; };
    const auto bottom = [&](double cells) { return screen.screenBottom + cells * grid.height; };
    return {.stageOffsetLeft = left(grid.offsetLeft),
            .stageOffsetRight = right(grid.offsetRight),
            .stageOffsetTop = top(grid.offsetTop),
            .stageOffsetBottom = bottom(grid.offsetBottom),
            .stageExitOffsetLeft = left(grid.exitOffsetLeft.value_or(grid.offsetLeft)),
            .stageExitOffsetRight = right(grid.exitOffsetRight.value_or(grid.offsetRight)),
            .stageExitOffsetTop = top(grid.exitOffsetTop.value_or(grid.offsetTop)),
            .stageExitOffsetBottom = bottom(grid.exitOffsetBottom.value_or(grid.offsetBottom))};
}

bool isWithin(int index, int count) {
    return index >= 1 && index <= count;
}

std::optional<int> tableIndex(int index, int count, bool loops) {
    if (loops && count > 0) {
        // `%` keeps the sign of a negative operand, hence the added `count` and the second `%`. In
        // a table of 3, index 0 gives -1, then 2, and so column 3; index 4 gives 1. A count of 0
        // never gets here, which avoids a division by zero.
        return 1 + ((index - 1) % count + count) % count;
    }
    return isWithin(index, count) ? std::optional(index) : std::nullopt;
}

} // namespace

Grid::ZelGridController(UiContext& ui, engine::Group& group, Options options)
    : ZelStage(ui, group, {.configuration = framesFor(ui.screen, options)}), cell_{options.width,
                                                                                   options.height},
      loops_(options.loops) {
    validate(options);
    images_ = std::move(options.images);
    loadCoordinate({options.xInitial, options.yInitial});
    // The update calls back into `addItem`, so the images, cell size and loops must be set by now.
    update();
}

Grid::Index Grid::indexForPosition(Vec2 position) const {
    // `floor` rounds down on both sides of the origin. With cells 320 wide, x = -1 falls in column
    // 0, where truncation would give column 1. A point on a border belongs to the cell after it: x
    // = 320 is in column 2.
    return {1 + static_cast<int>(std::floor(position.x / cell_.width)),
            1 + static_cast<int>(std::floor(position.y / cell_.height))};
}

Vec2 Grid::positionForIndex(Index index) const {
    return {(index.column - 0.5) * cell_.width, (index.row - 0.5) * cell_.height};
}

Grid::ImageIndex Grid::imageIndexForIndex(Index index) const {
    return {tableIndex(index.column, columns(), loops_.x), tableIndex(index.row, rows(), loops_.y)};
}

// `occupied_` is not consulted here, so a cell that is still placed would be queued again. Call
// `finish` before jumping.
void Grid::loadCoordinate(Vec2 topLeft) {
    clearBuffer();
    const Index first = indexForPosition(topLeft);
    const auto area = engine::Bounds::fromCorner(topLeft, ui().screen.size());
    // `ceil` leaves out a cell that the screen merely touches. From 0 to 640 with cells 320 wide,
    // the last column is 2, whereas `indexForPosition` would give 3 for the right edge.
    const Index last{static_cast<int>(std::ceil(area.right / cell_.width)),
                     static_cast<int>(std::ceil(area.bottom / cell_.height))};
    for (int column = first.column; column <= last.column; ++column) {
        for (int row = first.row; row <= last.row; ++row) {
            addBufferParamsForColumnRow(column, row);
        }
    }
}

void Grid::addBufferParamsForColumnRow(int column, int row) {
    const Vec2 center = positionForIndex({column, row});
    addParamsToBuffer(StageParams{.triggerX = center.x,
                                  .triggerY = center.y,
                                  .triggerWidth = cell_.width,
                                  .triggerHeight = cell_.height});
}

bool Grid::getOccupiedForColumnRow(int column, int row) const {
    return occupied_.contains({column, row});
}

void Grid::setOccupiedForColumnRow(bool occupied, int column, int row) {
    if (occupied) {
        occupied_.emplace(column, row);
    } else {
        occupied_.erase({column, row});
    }
}

void Grid::addIndexToBoundary(Index index) {
    const auto [column, row] = index;
    // The first cell starts the block as its own minimum and maximum, so the origin is not drawn
    // in.
    const Block block = boundary_.value_or(Block{column, column, row, row});
    boundary_ = {std::min(block.minCol, column), std::max(block.maxCol, column),
                 std::min(block.minRow, row), std::max(block.maxRow, row)};
}

void Grid::updateBoundary() {
    // A block can grow by one cell but not shrink by one, since other cells may share the same
    // edge. So it is rebuilt from the items.
    boundary_.reset();
    for (const Item& item : items()) {
        addIndexToBoundary(cellOf(*item));
    }
}

void Grid::updateBoundaryBuffer() {
    // While nothing is placed, the buffer stays as it is, so cells from `loadCoordinate` that are
    // not yet within the frame keep waiting.
    if (boundary_) {
        clearBuffer();
        queueVacant(*boundary_);
        queueRing(*boundary_);
    }
}

void Grid::queueVacant(const Block& block) {
    for (int row = block.minRow; row <= block.maxRow; ++row) {
        for (int column = block.minCol; column <= block.maxCol; ++column) {
            if (!getOccupiedForColumnRow(column, row)) {
                addBufferParamsForColumnRow(column, row);
            }
        }
    }
}

// Around a block of columns 1..2 and rows 1..2 this tries columns 0 and 3, rows 0 and 3, and the
// four corners. On an axis that does not loop, indices beyond the table are skipped, as they have
// no image.
void Grid::queueRing(const Block& block) {
    const auto sides = {block.minCol - 1, block.maxCol + 1};
    const auto ends = {block.maxRow + 1, block.minRow - 1};
    for (const int column : sides) {
        if (loops_.x || isWithin(column, columns())) {
            queueVacant({column, column, block.minRow, block.maxRow});
        }
    }
    for (const int row : ends) {
        if (loops_.y || isWithin(row, rows())) {
            queueVacant({block.minCol, block.maxCol, row, row});
        }
    }
    // The sides and ends stop short of the corners, which are queued here. They lie outside the
    // block of placed cells, so no test for vacancy is needed.
    for (const int column : sides) {
        for (const int row : ends) {
            if ((loops_.x && loops_.y) || (isWithin(column, columns()) && isWithin(row, rows()))) {
                addBufferParamsForColumnRow(column, row);
            }
        }
    }
}

ZelStage::Item Grid::addItem(engine::Group& group, const StageParams& params) {
    const Vec2 center{params.triggerX, params.triggerY};
    const Index index = indexForPosition(center);
    const auto [column, row] = imageIndexForIndex(index);
    // Returns before `boundary_` and `occupied_` are touched, so a cell beyond the table leaves no
    // trace.
    if (!column || !row) {
        return nullptr;
    }
    addIndexToBoundary(index);
    setOccupiedForColumnRow(true, index.column, index.row);

    // Table indices count from 1, the vectors from 0.
    const Cell& cell =
        images_[static_cast<std::size_t>(*row - 1)][static_cast<std::size_t>(*column - 1)];
    const Vec2 offset{cell.offsetX + ui().random.unit() * cell.offsetXVariation,
                      cell.offsetY + ui().random.unit() * cell.offsetYVariation};
    engine::DisplayObject* image = newImage(ui().art, group, cell.image);
    if (image != nullptr) {
        image->setPosition(center + offset);
    }
    // The item keeps the cell's trigger rectangle, from which `cellOf` later finds the cell again.
    // Without an image it becomes a placeholder, so an empty cell still counts as occupied and is
    // not queued again.
    return std::make_shared<StageItem>(params.trigger(), image);
}

// An item counts for the cell that it was made for, however far its offset takes the image: else
// that cell would stay taken for ever, and its neighbour be placed twice.
void Grid::removeItem(const StageItem& item) {
    const Index index = cellOf(item);
    setOccupiedForColumnRow(false, index.column, index.row);
    ZelStage::removeItem(item);
    updateBoundary();
}

} // namespace zel
