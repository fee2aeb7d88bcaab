#pragma once

#include "engine/core/Handle.hpp"
#include "zellibrary/core/Time.hpp"

namespace engine {
class EventChannel;
}

namespace zel {

class RowPool;
class TableRow;

/// Decides which row of a table view shows its pressed image. The mark belongs to a record, so it
/// scrolls away with that and not with the row that happened to show it.
class TableHighlight {
public:
    TableHighlight(engine::EventChannel& events, const RowPool& rows)
        : events_(events), rows_(rows) {}

    /// From now on a mark outlasts its touch.
    void enableSelected() { keepsSelection_ = true; }

    /// Marks the row after a moment, unless the finger moves first.
    void press(const TableRow& row, Milliseconds time);
    void move();
    /// Takes the mark over from another row.
    void tap();
    /// Ends the touch, tap or not: a press that has not marked its row by now never will.
    void release();
    void stop() { check_.cancel(); }

    /// Puts the mark on whichever row now shows its record.
    void refresh() const;

private:
    static constexpr int kNoRecord = 0;

    void showHighlight();
    void unmarkUnlessKept();

    engine::EventChannel& events_;
    const RowPool& rows_;
    int pressed_ = kNoRecord;
    int highlighted_ = kNoRecord;
    bool isShown_ = false;
    bool keepsSelection_ = false;
    engine::Subscription check_;
};

} // namespace zel
