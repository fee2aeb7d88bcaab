#pragma once

#include "engine/display/Touch.hpp"
#include "zellibrary/ui/lists/ScrollListLayout.hpp"

#include <optional>

namespace zel {

/// The part of a scroll list that moves: it snaps an item to the rest point, or glides freely.
/// An index here counts through the whole list, from 1, whatever the sections.
class ScrollListContent : public ScrollListLayout {
public:
    /// Along the axis, in content units: the content's leading edge stays at or before `low`, and
    /// its trailing edge at or beyond `high`. An absent one is no limit.
    struct Borders {
        std::optional<double> low;
        std::optional<double> high;
    };

    ScrollListContent(UiContext& ui, const ScrollListOptions& options, engine::Vec2 orientation);

    /// Null while none has the focus, as during a drag.
    DisplayObject* focusedItem() const { return focusedItem_.get(); }
    /// The item that had the focus before the last change.
    DisplayObject* lastFocus() const { return lastFocus_.get(); }

    /// Does nothing at all for the item that has the focus. Throws for an index without an item.
    void focusOnItem(int index, Animated animated = Animated::No);
    void focusOnItem(DisplayObject& item, Animated animated = Animated::No);
    /// Returns the item's index, or 0 in an empty list. Of two as close, the later one wins.
    int lockOnClosestItem();
    /// Focuses the neighbour of `index`, if it has one on that side.
    void lockOnNextItem(int index, bool forward);
    /// Takes the focus from `item`, if it has it, without telling it.
    void forgetFocusOn(const DisplayObject& item);

    /// The item under the touch, else the layer of headers if that is, else null.
    DisplayObject* getItemUnderEvent(const engine::TouchEvent& touch) const;

    /// Follows a finger: the focused item loses the focus.
    void dragBy(engine::Vec2 step);
    /// Glides at `speed` units per frame, slowing down, in place of an earlier glide.
    void startMovementWithSpeed(engine::Vec2 speed, Borders borders);
    void stopMovementWithSpeed() { glide_.cancel(); }
    /// Moves as far as the borders allow; content that lies wholly within them does not move.
    void moveGroup(engine::Vec2 step, Borders borders);

private:
    void onRemoved() override { stopMovementWithSpeed(); }
    void moveToRest(const DisplayObject& item, Animated animated);
    double distanceFromRest(int index) const;

    engine::EventChannel& events_;
    engine::Vec2 restPoint_;
    engine::Ref<> focusedItem_;
    engine::Ref<> lastFocus_;
    engine::Subscription snap_;
    engine::Subscription glide_;
};

} // namespace zel
