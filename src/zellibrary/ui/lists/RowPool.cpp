/*
 * Covers a scrolling table view with a fixed set of rows that it recycles. The pool itself moves
 * to the scroll offset; when the rows no longer cover the view, startFor picks a new first record,
 * rotate carries rows from one end to the other, and renderChanged fills those whose record
 * differs. All of it relies on the ids being sorted by yInit.
 */
#include "zellibrary/ui/lists/RowPool.hpp"

#include <algorithm>
#include <cmath>

namespace zel {
namespace {

constexpr int kSpareRows = 2;

} // namespace

RowPool::RowPool(engine::Display& display, const TableLayout& layout, TableRecord::Type type,
                 double viewSize, const RowMaker& makeRow)
    : Group(display), layout_(layout), ids_(layout.idsOf(type)), rowHeight_(layout.heightOf(type)),
      viewSize_(viewSize) {
    createRender(makeRow);
}

void RowPool::createRender(const RowMaker& makeRow) {
    const double wanted = std::ceil(viewSize_ / rowHeight_) + kSpareRows;
    // Never more rows than records, so first_ + index stays within ids_ and lastStart() is not
    // negative.
    while (size() < wanted && rows_.size() < ids_.size()) {
        rows_.push_back(&makeRow(*this));
    }
    renderChanged();
}

void RowPool::updateRender(double offset) {
    setY(offset);
    if (const int start = startFor(-offset); start != first_) {
        rotate(start - first_);
        first_ = start;
        renderChanged();
    }
}

// Afterwards updateRender only moves the group, since startFor keeps first_ for an empty pool.
void RowPool::clear() {
    rows_.clear();
    ids_ = {};
    first_ = 0;
    removeChildren();
}

int RowPool::countAbove(double y) const {
    const auto isAbove = [&](int id) { return layout_.record(id).yInit < y; };
    return static_cast<int>(std::ranges::partition_point(ids_, isAbove) - ids_.begin());
}

// With rows of 100, a view of 300 and five rows from record 0, a view top of 150 gives a lowestTop
// of 350; four records begin above it, so the start is 4 - 3 = 1.
int RowPool::startFor(double viewTop) const {
    if (size() < kSpareRows) {
        return first_;
    }
    // The last row but one has to reach the bottom of the view, and the first its top.
    const int lastButOne = size() - kSpareRows;
    const double lowestTop = viewTop + viewSize_ - rowHeight_;
    if (topOf(first_ + lastButOne) < lowestTop) {
        return std::min(countAbove(lowestTop) - lastButOne, lastStart());
    }
    if (topOf(first_) > viewTop) {
        // nextafter lets a record that begins exactly at the view's top count as well.
        return std::max(countAbove(std::nextafter(viewTop, topOf(first_))) - 1, 0);
    }
    return first_;
}

void RowPool::rotate(int steps) {
    // A jump beyond the pool's size becomes a full turn, which leaves the order as it was.
    const int turned = std::clamp(steps, -size(), size());
    std::rotate(rows_.begin(), (turned > 0 ? rows_.begin() : rows_.end()) + turned, rows_.end());
    for (TableRow* row : rows_) {
        row->toFront();
    }
}

void RowPool::renderChanged() {
    for (int index = 0; index < size(); ++index) {
        TableRow& row = *rows_[index];
        if (const int id = ids_[first_ + index]; row.recordId() != id) {
            row.setY(layout_.record(id).yInit);
            row.render(layout_.record(id), id);
        }
    }
}

} // namespace zel
