/*
 * Lays items and headers out along one axis and keeps the item list, child order, places and hit
 * area in step as items come and go. The constructor advances a pen from 0 through the sections.
 * Later, insertItem and eraseItem first complete any running shift, change the list, and hand the
 * followers to shift, which moves them at once or over time. The closing work waits in
 * completeShift_, which finishShift runs exactly once.
 */
#include "zellibrary/ui/lists/ScrollListLayout.hpp"

#include "engine/core/Error.hpp"
#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/Extent.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <utility>

namespace zel {
namespace {

constexpr Milliseconds kShiftTime = 250ms;

} // namespace

// The header layer and the hit area become children first; items are then inserted by index in
// front of them. So an item's child index is its index in items_ plus one, which insertItem relies
// on.
ScrollListLayout::ScrollListLayout(UiContext& ui, const ScrollListOptions& options,
                                   engine::Vec2 orientation)
    : Group(ui.display), transitions_(ui.transitions), orientation_(orientation),
      margin_(orientation.dot({options.xOffset, options.yOffset})), headers_(add<engine::Group>()),
      hitArea_(add<engine::Rect>(engine::Bounds{})) {
    engine::ensure(options.numItems && options.itemCallback && options.centerX && options.centerY,
                   "Error: missing input arguments!");
    double pen = 0;
    if (options.sectionHeaderCallback && options.sectionSizeCallback) {
        for (int section = 1; section <= *options.numItems; ++section) {
            layOutHeader(options, section, pen);
            layOutItems(options, section, options.sectionSizeCallback(section), pen);
        }
    } else {
        layOutItems(options, 1, *options.numItems, pen);
    }
    fitHitArea();
    hitArea_.setVisible(false);
    hitArea_.setTouchable(true);
}

engine::DisplayObject* ScrollListLayout::itemAt(Place place) {
    finishShift();
    const auto found = std::ranges::find(items_, place, &Item::place);
    return found == items_.end() ? nullptr : found->object;
}

std::optional<ScrollListLayout::Place> ScrollListLayout::placeOf(const DisplayObject& item) const {
    const auto found = std::ranges::find(items_, &item, &Item::object);
    return found == items_.end() ? std::nullopt : std::optional(found->place);
}

void ScrollListLayout::insertItem(Place place, DisplayObject& item, Animated animated) {
    finishShift();
    auto next = std::ranges::find(items_, place, &Item::place);
    if (next == items_.end()) {
        // The place may lie just past the section's end; the next section's first item then marks
        // where to insert.
        next = std::ranges::find(items_, Place{1, place.section + 1}, &Item::place);
    }
    // Collected before the insertion, so that the new item is not among those that move away, and
    // while `next` is still valid: items_.insert invalidates it.
    const Objects followers = objectsFrom(next, place.section);
    insert(static_cast<int>(next - items_.begin()) + 1, item);
    item.setPosition(next == items_.end() ? positionAfterLast(item) : next->object->position());
    items_.insert(next, {&item, place});

    const double gap = gapFor(item);
    // Until the shift completes, the new item and its follower may share one place. That is why
    // itemAt ends the shift before it searches.
    shift(followers, gap, animated, [this, place, &item, gap] {
        renumber(place, 1, &item);
        if (itemCount() == 1) {
            fitHitArea();
        } else {
            growHitArea(gap);
        }
    });
}

// The item must be in the list, as the search result is used unchecked, and `onClosed` must hold a
// function, because calling an empty one throws. Unlike an insertion, places and hit area change
// here before the followers move.
void ScrollListLayout::eraseItem(DisplayObject& item, double gap, Animated animated,
                                 std::function<void()> onClosed) {
    finishShift();
    const auto found = std::ranges::find(items_, &item, &Item::object);
    const Place place = found->place;
    const auto next = items_.erase(found);
    item.removeSelf();
    renumber(place, -1, nullptr);
    growHitArea(-gap);
    const Objects followers = objectsFrom(next, place.section);
    // With nothing to move there is nothing to wait for, so `onClosed` runs before this returns.
    shift(followers, -gap, followers.empty() ? Animated::No : animated, std::move(onClosed));
}

void ScrollListLayout::layOutItems(const ScrollListOptions& options, int section, int count,
                                   double& pen) {
    for (int index = 1; index <= count; ++index) {
        DisplayObject& item = options.itemCallback(*this, index, section);
        insert(itemCount() + 1, item);
        // Margins lie on both sides: an item of 100 with a margin of 10 has a reach of 60, so from
        // pen 0 its centre is at 60 and the pen goes on to 120.
        const double reach = lengthOf(item) / 2 + margin_;
        item.setPosition(orientation_ * (pen + reach));
        pen += 2 * reach;
        items_.push_back({&item, {index, section}});
    }
}

void ScrollListLayout::layOutHeader(const ScrollListOptions& options, int section, double& pen) {
    DisplayObject& header = options.sectionHeaderCallback(headers_, section);
    headers_.insert(header);
    const double extent = lengthOf(header);
    // The previous offset moves only the header, not the pen. From pen 200, an extent of 40 with
    // offsets 5 and 10 gives a centre of 225 and a pen of 250.
    header.setPosition(orientation_ * (pen + extent / 2 + options.headerPreviousOffSet));
    pen += extent + options.headerNextOffSet;
}

double ScrollListLayout::lengthOf(const DisplayObject& object) const {
    const engine::Size size = extentOf(object);
    // The orientation has a single 1, so the product picks the width or the height.
    return orientation_.dot({size.width, size.height});
}

engine::Vec2 ScrollListLayout::positionAfterLast(const DisplayObject& item) const {
    const double reach = lengthOf(item) / 2 + margin_;
    if (items_.empty()) {
        return orientation_ * reach;
    }
    const DisplayObject& last = *items_.back().object;
    return last.position() + orientation_ * (lengthOf(last) / 2 + reach);
}

/// The items from `first` on, and the headers of the sections after `section`.
ScrollListLayout::Objects ScrollListLayout::objectsFrom(std::vector<Item>::const_iterator first,
                                                        int section) const {
    Objects objects;
    std::for_each(first, items_.end(), [&](const Item& item) { objects.push_back(item.object); });
    // The section's own header stands before its items and stays put. In a list without sections
    // the layer is empty and this adds nothing.
    for (int later = std::max(section, 0) + 1; later <= headers_.numChildren(); ++later) {
        objects.push_back(&headers_.child(later));
    }
    return objects;
}

// Inserting at index 2 turns the old 2 and 3 into 3 and 4, while `except` keeps the new item at 2.
// After erasing index 2, a change of -1 turns 3 and 4 into 2 and 3.
void ScrollListLayout::renumber(Place from, int change, const DisplayObject* except) {
    for (auto& [object, place] : items_) {
        if (object != except && place.section == from.section && place.index >= from.index) {
            place.index += change;
        }
    }
}

void ScrollListLayout::fitHitArea() {
    // Out of the way, where it adds nothing to the bounds that it is to take.
    hitArea_.setScale(0);
    hitArea_.setPosition(items_.empty() ? engine::Vec2{} : items_.front().object->position());
    const engine::Bounds bounds = *localBounds();
    hitArea_.setScale(1);
    hitArea_.setPosition(bounds.center());
    hitArea_.setWidth(bounds.width());
    hitArea_.setHeight(bounds.height());
}

/// Its leading edge stays where it is.
void ScrollListLayout::growHitArea(double length) {
    const double extent = lengthOf(hitArea_);
    // Shrinking stops at zero length: an extent of 80 asked to lose 110 loses 80.
    const engine::Vec2 growth = orientation_ * std::max(length, -extent);
    hitArea_.setWidth(hitArea_.width() + growth.x);
    hitArea_.setHeight(hitArea_.height() + growth.y);
    // The position is the centre, so it moves by half the growth: 110 more length moves it by 55.
    hitArea_.translate(growth / 2);
}

void ScrollListLayout::shift(const Objects& objects, double distance, Animated animated,
                             std::function<void()> onShifted) {
    std::vector<std::pair<DisplayObject*, engine::Vec2>> starts;
    for (DisplayObject* object : objects) {
        starts.emplace_back(object, object->position());
    }
    // Each step counts from the recorded starts, not from the last frame, so no error builds up
    // and a progress of 1 lands exactly.
    const auto step = [starts, offset = orientation_ * distance](double progress) {
        for (const auto& [object, start] : starts) {
            object->setPosition(start + offset * progress);
        }
    };
    completeShift_ = [step, onShifted = std::move(onShifted)] {
        step(1);
        onShifted();
    };
    if (animated == Animated::Yes) {
        shifting_ = transitions_.animate(
            *this, step, {.time = kShiftTime, .onComplete = [this] { finishShift(); }});
    } else {
        finishShift();
    }
}

/// Every change starts from a list at rest, so that changes in quick succession add up.
void ScrollListLayout::finishShift() {
    shifting_.cancel();
    // Emptied before the call, so a callback that starts another shift neither runs this one again
    // nor has its own completion wiped.
    if (const auto complete = std::exchange(completeShift_, nullptr)) {
        complete();
    }
}

} // namespace zel
