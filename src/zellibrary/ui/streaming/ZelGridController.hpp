#pragma once

#include "engine/core/Geometry.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"
#include "zellibrary/ui/streaming/ZelStage.hpp"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zel {

/// Streams a grid of equal cells around the screen. Cell (1, 1) has its top-left corner at the
/// group's origin; columns and rows go on without bounds in both directions.
///
/// An update adds no more than the ring of cells around those already placed. So move the group by
/// at most a cell between updates; to jump further, `finish` and `loadCoordinate`.
class ZelGridController final : public ZelStage {
public:
    struct Cell {
        ImageDescriptor image; ///< Empty for a cell that shows nothing.
        /// From the cell's centre to the image.
        double offsetX = 0;
        double offsetY = 0;
        /// Each placement adds a random share of these.
        double offsetXVariation = 0;
        double offsetYVariation = 0;
    };

    /// Whether the table of images repeats along each axis.
    struct Loops {
        Loops(bool both) : Loops(both, both) {}
        Loops(bool alongX, bool alongY) : x(alongX), y(alongY) {}

        bool x;
        bool y;
    };

    struct Options {
        std::vector<std::vector<Cell>> images; ///< Rows of equal length.
        double width = 320;                    ///< Of a cell.
        double height = 480;
        /// How many cells beyond each edge of the screen a cell is placed.
        double offsetLeft = 0;
        double offsetRight = 0;
        double offsetTop = 0;
        double offsetBottom = 0;
        /// How far beyond it a cell is kept; by default as far.
        std::optional<double> exitOffsetLeft;
        std::optional<double> exitOffsetRight;
        std::optional<double> exitOffsetTop;
        std::optional<double> exitOffsetBottom;
        /// The coordinate that is loaded at first.
        double xInitial = 0;
        double yInitial = 0;
        Loops loops = true;
    };

    struct Index {
        int column = 0;
        int row = 0;

        bool operator==(const Index&) const = default;
    };

    /// Absent on an axis that does not loop, beyond the table.
    struct ImageIndex {
        std::optional<int> column;
        std::optional<int> row;
    };

    struct Block {
        int minCol = 0;
        int maxCol = 0;
        int minRow = 0;
        int maxRow = 0;

        bool operator==(const Block&) const = default;
    };

    /// Loads the initial coordinate and updates once. Throws for cells without extent, and for
    /// rows of unequal length.
    ZelGridController(UiContext& ui, engine::Group& group, Options options);

    int rows() const { return static_cast<int>(images_.size()); }
    int columns() const { return images_.empty() ? 0 : static_cast<int>(images_.front().size()); }
    /// The size of one repetition of the table.
    double maxWidth() const { return columns() * cell_.width; }
    double maxHeight() const { return rows() * cell_.height; }
    Loops getLoops() const { return loops_; }

    Index indexForPosition(engine::Vec2 position) const;
    /// The cell's centre.
    engine::Vec2 positionForIndex(Index index) const;
    ImageIndex imageIndexForIndex(Index index) const;

    /// Replaces the buffer by the cells of one screenful from that corner of the grid. They are
    /// placed by the next update that finds them within the insertion frame.
    void loadCoordinate(engine::Vec2 topLeft);
    void addBufferParamsForColumnRow(int column, int row);

    bool getOccupiedForColumnRow(int column, int row) const;
    void setOccupiedForColumnRow(bool occupied, int column, int row);

    /// The smallest block that holds every placed cell; nothing while none is placed.
    const std::optional<Block>& boundary() const { return boundary_; }
    void addIndexToBoundary(Index index);
    void updateBoundary();
    /// Replaces the buffer by the holes in the placed block and the ring around it.
    void updateBoundaryBuffer();

private:
    Item addItem(engine::Group& group, const StageParams& params) override;
    void removeItem(const StageItem& item) override;
    void onUpdated() override { updateBoundaryBuffer(); }

    Index cellOf(const StageItem& item) const { return indexForPosition(item.place().center()); }
    void queueVacant(const Block& block);
    void queueRing(const Block& block);

    std::vector<std::vector<Cell>> images_;
    engine::Size cell_;
    Loops loops_;
    std::set<std::pair<int, int>> occupied_; ///< Column and row.
    std::optional<Block> boundary_;
};

} // namespace zel
