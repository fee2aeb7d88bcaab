#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/ui/lists/TableLayout.hpp"
#include "zellibrary/ui/lists/TableRow.hpp"

#include <deque>
#include <functional>
#include <span>

namespace zel {

/// The few rows that show a table view's records of one type: as many as fit into the view, and
/// two more. Rows that leave at one end come back at the other with another record.
class RowPool : public engine::Group {
public:
    /// Adds an empty row to the pool.
    using RowMaker = std::function<TableRow&(Group& pool)>;

    /// Shows the first records. `layout` must outlive the pool.
    RowPool(engine::Display& display, const TableLayout& layout, TableRecord::Type type,
            double viewSize, const RowMaker& makeRow);

    /// The top row first.
    const std::deque<TableRow*>& rows() const { return rows_; }
    bool showsFirst() const { return first_ == 0; }
    bool showsLast() const { return first_ == lastStart(); }

    /// Scrolls to `offset` and covers the view there. However far that is, no row is rendered more
    /// than once.
    void updateRender(double offset);
    void clear();

private:
    int size() const { return static_cast<int>(rows_.size()); }
    int lastStart() const { return static_cast<int>(ids_.size()) - size(); }
    double topOf(int index) const { return layout_.record(ids_[index]).yInit; }
    /// How many records begin above `y`.
    int countAbove(double y) const;
    int startFor(double viewTop) const;
    void createRender(const RowMaker& makeRow);
    void rotate(int steps);
    void renderChanged();

    const TableLayout& layout_;
    std::span<const int> ids_;
    double rowHeight_;
    double viewSize_;
    std::deque<TableRow*> rows_;
    int first_ = 0; ///< Where in `ids_` the top row's record is.
};

} // namespace zel
