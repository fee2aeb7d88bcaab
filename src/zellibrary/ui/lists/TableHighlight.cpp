/*
 * Marks the pressed record in the pool's rows, after a short delay so that a scroll or brief touch
 * need not flash it. The mark belongs to a record id, not to a row, so refresh can set it anew on
 * rows that have changed records.
 */
#include "zellibrary/ui/lists/TableHighlight.hpp"

#include "engine/core/Events.hpp"
#include "zellibrary/ui/lists/RowPool.hpp"

namespace zel {
namespace {

constexpr Milliseconds kHighlightDelay{100};

} // namespace

void TableHighlight::press(const TableRow& row, Milliseconds time) {
    stop();
    pressed_ = row.recordId();
    if (!row.hasPressedImage()) {
        return;
    }
    // For a press at 1000 ms, the mark waits for a frame later than 1100 ms plus the tolerance.
    check_ = events_.listen<engine::FrameEvent>([this, time](const engine::FrameEvent& frame) {
        if (frame.time - time > kHighlightDelay + engine::kTimeTolerance) {
            showHighlight();
        }
    });
}

void TableHighlight::move() {
    stop();
    unmarkUnlessKept();
}

void TableHighlight::tap() {
    // A tap shorter than the delay moves an earlier mark at once; without an earlier one it does
    // nothing.
    if (highlighted_ != kNoRecord && highlighted_ != pressed_) {
        showHighlight();
    }
}

void TableHighlight::release() {
    stop();
    unmarkUnlessKept();
}

void TableHighlight::refresh() const {
    for (TableRow* row : rows_.rows()) {
        row->setPressed(isShown_ && row->recordId() == highlighted_);
    }
}

void TableHighlight::showHighlight() {
    stop();
    highlighted_ = pressed_;
    isShown_ = true;
    refresh();
}

void TableHighlight::unmarkUnlessKept() {
    if (!keepsSelection_) {
        isShown_ = false;
        refresh();
    }
}

} // namespace zel
