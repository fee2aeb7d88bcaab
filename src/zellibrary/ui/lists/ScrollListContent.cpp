/*
 * Moves the laid-out content as a whole, in two ways. Focusing an item slides or sets the content
 * so that the item lies on the rest point, and tells the old and new items by events. Dragging
 * drops the focus and follows the given step, after which a glide may carry on frame by frame
 * within borders, or lockOnClosestItem may focus an item again.
 */
#include "zellibrary/ui/lists/ScrollListContent.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Events.hpp"
#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zel {
namespace {

constexpr Milliseconds kSnapTime = 100ms;
/// The share of its speed that a glide keeps from frame to frame.
constexpr double kFriction = 0.9;
constexpr double kSlowestGlide = 0.2;

/// Nothing when the span from `start` to `end` lies within the borders.
std::optional<double> limitStep(double step, double start, double end,
                                ScrollListContent::Borders borders) {
    // An absent border becomes an infinite allowance. With content from -50 to 350 and borders 0
    // and 300, a step of 80 is cut to 50 and one of -80 to -50.
    constexpr double kFar = std::numeric_limits<double>::infinity();
    const double most = borders.low.value_or(kFar) - start;
    const double least = borders.high.value_or(-kFar) - end;
    // This has to come first: across the axis the borders mean nothing, and an empty result there
    // would make moveGroup drop the whole step.
    if (step == 0) {
        return 0;
    }
    if (most <= 0 && least >= 0) {
        return std::nullopt;
    }
    return std::max(std::min(step, most), least);
}

} // namespace

// The base constructor throws when centerX or centerY is absent, so both can be dereferenced here.
ScrollListContent::ScrollListContent(UiContext& ui, const ScrollListOptions& options,
                                     engine::Vec2 orientation)
    : ScrollListLayout(ui, options, orientation),
      events_(ui.events), restPoint_{*options.centerX, *options.centerY} {
    setPosition(restPoint_);
}

void ScrollListContent::focusOnItem(int index, Animated animated) {
    engine::ensure(index >= 1 && index <= itemCount(), " Index out of bounds");
    focusOnItem(child(index), animated);
}

void ScrollListContent::focusOnItem(DisplayObject& item, Animated animated) {
    if (focusedItem() == &item) {
        return;
    }
    moveToRest(item, animated);
    // The fields change before the events go out, so a listener already sees the new focus. After
    // a drag there is no old item, and lastFocus_ keeps the one that the drag released.
    if (const engine::Ref<> old = std::exchange(focusedItem_, item)) {
        lastFocus_ = old;
        old->dispatch(FocusEvent{FocusEvent::Phase::Lost});
    }
    item.dispatch(FocusEvent{FocusEvent::Phase::Got});
}

int ScrollListContent::lockOnClosestItem() {
    if (itemCount() == 0) {
        return 0;
    }
    // Items lie in order along the axis, so the distance falls and then rises, and the walk can
    // stop at the first rise. Distances of 150, 50 and 50 give item 3.
    int best = 1;
    while (best < itemCount() && distanceFromRest(best + 1) <= distanceFromRest(best)) {
        ++best;
    }
    focusOnItem(best, Animated::Yes);
    return best;
}

void ScrollListContent::lockOnNextItem(int index, bool forward) {
    if (forward ? index < itemCount() : index > 1) {
        focusOnItem(forward ? index + 1 : index - 1, Animated::Yes);
    }
}

void ScrollListContent::forgetFocusOn(const DisplayObject& item) {
    if (focusedItem() == &item) {
        focusedItem_ = {};
    }
}

engine::DisplayObject* ScrollListContent::getItemUnderEvent(const engine::TouchEvent& touch) const {
    for (const auto& object : children()) {
        // The hit area lies over the items and would match in their place.
        if (object.get() != &hitArea() && object->localBounds() &&
            object->contentBounds().contains(touch.position)) {
            return object.get();
        }
    }
    return nullptr;
}

void ScrollListContent::dragBy(engine::Vec2 step) {
    // A snap still running would pull the content away from the finger.
    snap_.cancel();
    translate(step);
    if (const engine::Ref<> old = std::exchange(focusedItem_, {})) {
        lastFocus_ = old;
        old->dispatch(FocusEvent{FocusEvent::Phase::Lost});
    }
}

void ScrollListContent::startMovementWithSpeed(engine::Vec2 speed, Borders borders) {
    // The listener keeps its own copy of the speed. From 10 units per frame it moves 38 times,
    // about 98 units in all, before the speed falls below the limit.
    glide_ = events_.listen<engine::FrameEvent>([this, speed, borders]() mutable {
        moveGroup(speed, borders);
        speed = speed * kFriction;
        if (std::abs(speed.x) < kSlowestGlide && std::abs(speed.y) < kSlowestGlide) {
            stopMovementWithSpeed();
        }
    });
}

void ScrollListContent::moveGroup(engine::Vec2 step, Borders borders) {
    const engine::Bounds bounds = contentBounds();
    const auto dx = limitStep(step.x, bounds.left, bounds.right, borders);
    const auto dy = limitStep(step.y, bounds.top, bounds.bottom, borders);
    if (dx && dy) {
        translate({*dx, *dy});
    }
}

void ScrollListContent::moveToRest(const DisplayObject& item, Animated animated) {
    // An item at 400 with the rest point at 150 puts the content at -250.
    const engine::Vec2 target = restPoint_ - item.position();
    snap_.cancel();
    if (animated == Animated::Yes) {
        snap_ = transitions().to(*this, {.x = target.x, .y = target.y}, {.time = kSnapTime});
    } else {
        setPosition(target);
    }
}

double ScrollListContent::distanceFromRest(int index) const {
    return std::abs(orientation().dot(child(index).position() + position() - restPoint_));
}

} // namespace zel
