#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "zellibrary/ui/lists/ScrollListOptions.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace zel {

class ZelTransition;
struct UiContext;

/// The items and headers of a scroll list in a row, and the making and closing of gaps between
/// them. Its children are the items in order, the layer of headers, and the hit area.
class ScrollListLayout : public engine::Group {
public:
    /// Where an item stands within its section.
    struct Place {
        int index = 1;
        int section = 1;

        bool operator==(const Place&) const = default;
    };

    struct Item {
        DisplayObject* object;
        Place place;
    };

    /// `orientation` is {1, 0} or {0, 1}.
    ScrollListLayout(UiContext& ui, const ScrollListOptions& options, engine::Vec2 orientation);

    engine::Vec2 orientation() const { return orientation_; }
    const std::vector<Item>& items() const { return items_; }
    int itemCount() const { return static_cast<int>(items_.size()); }
    engine::Group& headerLayer() const { return headers_; }
    /// Invisible, and over the items.
    engine::Rect& hitArea() const { return hitArea_; }

    /// Null, or nothing, where there is no such item. Looking an item up by its place ends a shift
    /// that is under way, since places change with it.
    DisplayObject* itemAt(Place place);
    std::optional<Place> placeOf(const DisplayObject& item) const;
    /// The length of the gap that the item takes, or leaves: its extent and one margin.
    double gapFor(const DisplayObject& item) const { return lengthOf(item) + margin_; }

    /// In front of the item at `place`; without one, at the end of that section.
    void insertItem(Place place, DisplayObject& item, Animated animated);
    /// Removes an item of the list, closes `gap` and then calls `onClosed`.
    void eraseItem(DisplayObject& item, double gap, Animated animated,
                   std::function<void()> onClosed);

protected:
    ZelTransition& transitions() const { return transitions_; }

private:
    using Objects = std::vector<DisplayObject*>;

    void layOutItems(const ScrollListOptions& options, int section, int count, double& pen);
    void layOutHeader(const ScrollListOptions& options, int section, double& pen);
    double lengthOf(const DisplayObject& object) const;
    engine::Vec2 positionAfterLast(const DisplayObject& item) const;
    Objects objectsFrom(std::vector<Item>::const_iterator first, int section) const;
    void renumber(Place from, int change, const DisplayObject* except);
    void fitHitArea();
    void growHitArea(double length);
    void shift(const Objects& objects, double distance, Animated animated,
               std::function<void()> onShifted);
    void finishShift();

    ZelTransition& transitions_;
    engine::Vec2 orientation_;
    double margin_;
    std::vector<Item> items_;
    engine::Group& headers_;
    engine::Rect& hitArea_;
    engine::Subscription shifting_;
    std::function<void()> completeShift_;
};

} // namespace zel
