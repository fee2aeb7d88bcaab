/*
 * Connects the parts of a table view: the layout says where each line lies, two pools show the
 * lines in view, the scroller supplies offsets and the highlight marks the pressed row. A touch
 * begins at a row, drags the scroller and ends as a tap or a glide. Whatever causes the movement,
 * each offset arrives in `showOffset`, which brings rows, mark and headers up to date in that
 * order.
 */
#include "zellibrary/ui/lists/ZelTableView.hpp"

#include "engine/display/Display.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel {
namespace {

using engine::TouchEvent;
using Type = TableRecord::Type;

/// A touch that ends this far above or below its start is no tap.
constexpr double kDragDistance = 10;

// Works on a copy, so the rows of the entries keep their pressed image and height.
TableRow::Look asHeader(TableRow::Look look) {
    look.over.clear();
    look.bgHeight = TableLayout::kHeaderHeight;
    return look;
}

// Only the end points count: from a start at 100, an end at 109 is a tap and one at 110 is not,
// however far the finger strayed between. A cancelled touch never is one.
bool isTap(const TableRow& row, const TouchEvent& touch) {
    return touch.phase == TouchEvent::Phase::Ended &&
           row.contentBounds().contains(touch.position) &&
           std::abs(touch.position.y - touch.start.y) < kDragDistance;
}

} // namespace

// The order of the members matters: the pools need the finished layout and `viewSize_`, and the
// scroller needs the entry pool and the total height. A screen of 568 with margins of 20 and 48
// leaves a view of 500; margins larger than the screen leave 0.
ZelTableView::ZelTableView(UiContext& ui, Options options)
    : Group(ui.display),
      layout_(std::move(options.data), options.rowSize, options.cat, std::move(options.order)),
      onRelease_(std::move(options.onRelease)),
      viewSize_(std::max(ui.screen.screenHeight - options.top - options.bottom, 0.0)),
      listItems_(addPool(Type::Data, options.row)),
      headers_(addPool(Type::Header, asHeader(options.row))),
      scroller_(ui, listItems_,
                {options.top, options.bottom, options.rowSize, viewSize_, layout_.height()},
                [this](double offset) { showOffset(offset); }),
      highlight_(ui.events, listItems_) {
    setY(options.top);
    // Only the top and the bottom cut: sideways there is room to move the list about.
    const engine::Bounds reach = ui.screen.bounds().inflated(ui.screen.screenWidth);
    setClip(engine::Bounds{reach.left, 0, reach.right, viewSize_});
}

RowPool& ZelTableView::addPool(Type type, const TableRow::Look& look) {
    return add<RowPool>(layout_, type, viewSize_, [&](Group& pool) -> TableRow& {
        return newListItem(pool, look, layout_.heightOf(type));
    });
}

TableRow& ZelTableView::newListItem(Group& pool, const TableRow::Look& look, double height) {
    auto& row = pool.add<TableRow>(look, height);
    row.on<TouchEvent>(
        [this, &row](const TouchEvent& touch) { return newListItemHandler(row, touch); });
    return row;
}

bool ZelTableView::newListItemHandler(TableRow& row, const TouchEvent& touch) {
    if (touch.phase == TouchEvent::Phase::Began) {
        // A second finger takes the list over, and later events of the first are turned away
        // below.
        finger_ = {touch.id, touch.position.y};
        display().setFocus(row, touch.id);
        scroller_.grab();
        highlight_.press(row, touch.time);
        return true;
    }
    if (!finger_ || finger_->id != touch.id) {
        return false;
    }
    if (touch.isOver()) {
        return endTouch(row, touch);
    }
    highlight_.move();
    // Passes on the movement since the last event, not since the start: from 200 to 188 it is -12,
    // towards the end of the list.
    scroller_.dragBy(touch.position.y - std::exchange(finger_->y, touch.position.y));
    return true;
}

bool ZelTableView::endTouch(const TableRow& row, const TouchEvent& touch) {
    finger_.reset();
    // The glide starts before the tap handler runs, so a `scrollTo` in the handler replaces it and
    // not the other way round.
    scroller_.release(touch.time);
    const TableRecord& record = layout_.record(row.recordId());
    bool isHandled = true;
    if (record.typeData == Type::Data && isTap(row, touch)) {
        // Has to come before `release`, after which a press that has not yet marked its row would
        // be dropped.
        highlight_.tap();
        isHandled = !onRelease_ || onRelease_(record, touch);
    }
    highlight_.release();
    return isHandled;
}

// The mark and the headers depend on which records the rows show, so the pools go first.
void ZelTableView::showOffset(double offset) {
    listItems_.updateRender(offset);
    headers_.updateRender(offset);
    highlight_.refresh();
    moveCat();
}

// Take headers that rest at 0 and 84 and a view top of 70. The lower one stays at 84; the upper
// one would sit at 70 but is pushed up to 60, just clear of it. Pulled down past the start, the
// view top is negative and each header keeps its resting place.
void ZelTableView::moveCat() {
    const double viewTop = -headers_.y();
    double nextTop = std::numeric_limits<double>::infinity();
    // From the bottom up, so that each header knows where the next one below it rests.
    std::for_each(headers_.rows().rbegin(), headers_.rows().rend(), [&](TableRow* header) {
        const double rest = layout_.record(header->recordId()).yInit;
        header->setY(std::max(rest, std::min(viewTop, nextTop - TableLayout::kHeaderHeight)));
        nextTop = rest;
    });
}

void ZelTableView::cleanUp() {
    // Movement stops first, so that no later frame asks the emptied pools for rows.
    onRemoved();
    listItems_.clear();
    headers_.clear();
}

void ZelTableView::onRemoved() {
    scroller_.stop();
    highlight_.stop();
}

} // namespace zel
