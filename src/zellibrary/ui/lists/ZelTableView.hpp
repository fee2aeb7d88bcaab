#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Touch.hpp"
#include "zellibrary/ui/lists/RowPool.hpp"
#include "zellibrary/ui/lists/TableHighlight.hpp"
#include "zellibrary/ui/lists/TableLayout.hpp"
#include "zellibrary/ui/lists/TableRow.hpp"
#include "zellibrary/ui/lists/TableScroller.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zel {

/// A vertical list of any length that owns only the few rows in view. It follows a finger, glides
/// on after a fling and springs back from beyond its ends.
///
/// An entry is a text. To show more, give the row a callback that looks the record's `entry` up in
/// data of your own. Rows come and go all the time, so keep no reference to what it makes.
class ZelTableView : public engine::Group {
public:
    /// The touch's target is the row. Returns whether the touch is handled.
    using TapHandler =
        std::function<bool(const TableRecord& record, const engine::TouchEvent& touch)>;

    struct Options {
        std::vector<std::string> data;
        /// From one row to the next.
        double rowSize = 60;
        /// The list's y, and the room that stays free below it on the screen.
        double top = 20;
        double bottom = 48;
        /// Also that of the headers, which are lower and never pressed.
        TableRow::Look row;
        /// For a tap on an entry.
        TapHandler onRelease;
        /// Divides the list into sections, each under a header that stays at the top while its
        /// entries pass.
        TableLayout::Categorizer cat;
        /// The order of the sections. Categories that it lacks follow as they are met.
        std::vector<std::string> order;
    };

    static ZelTableView& newList(UiContext& ui, Group& parent, Options options) {
        return parent.add<ZelTableView>(ui, std::move(options));
    }

    /// Throws unless `rowSize` is above 0.
    ZelTableView(UiContext& ui, Options options);

    /// The entries and the headers, from the top down.
    const std::vector<TableRecord>& itemData() const { return layout_.records(); }
    /// The categories of all sections.
    const std::vector<std::string>& order() const { return layout_.order(); }
    double viewSize() const { return viewSize_; }
    /// The rows of the entries. Its y is the scroll offset: 0 at rest, and negative further down.
    const RowPool& listItems() const { return listItems_; }
    const RowPool& headers() const { return headers_; }
    int numRender() const { return static_cast<int>(listItems_.rows().size()); }
    /// In units a millisecond, downwards.
    double velocity() const { return scroller_.velocity(); }

    /// From now on the last highlighted entry stays marked.
    void enableSelected() { highlight_.enableSelected(); }
    /// Glides to a scroll offset, or as near as the list's ends allow. A touch interrupts it.
    void scrollTo(double y = 0, Milliseconds time = 400ms) { scroller_.scrollTo(y, time); }
    /// Stops all movement and removes the rows.
    void cleanUp();

private:
    struct Finger {
        engine::TouchId id;
        double y;
    };

    void onRemoved() override;
    RowPool& addPool(TableRecord::Type type, const TableRow::Look& look);
    TableRow& newListItem(Group& pool, const TableRow::Look& look, double height);
    bool newListItemHandler(TableRow& row, const engine::TouchEvent& touch);
    bool endTouch(const TableRow& row, const engine::TouchEvent& touch);
    void showOffset(double offset);
    /// Pins the header of the section at the top of the view.
    void moveCat();

    TableLayout layout_;
    TapHandler onRelease_;
    double viewSize_;
    RowPool& listItems_;
    RowPool& headers_;
    TableScroller scroller_;
    TableHighlight highlight_;
    std::optional<Finger> finger_;
};

} // namespace zel
