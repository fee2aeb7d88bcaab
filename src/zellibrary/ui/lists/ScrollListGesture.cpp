#include "zellibrary/ui/lists/ScrollListGesture.hpp"

#include "engine/display/Display.hpp"
#include "zellibrary/core/Time.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zel {
namespace {

using Phase = engine::TouchEvent::Phase;

constexpr double kDragThreshold = 10;
constexpr Milliseconds kLongestFlick = 500ms;
/// From the finger's units per second to the glide's units per frame.
constexpr double kLaunchDivisor = 50;

ScrollListContent::Borders bordersAlong(engine::Vec2 axis, const ScrollListOptions& options) {
    if (axis.x != 0) {
        return {options.leftBorder, options.rightBorder};
    }
    return {options.topBorder, options.bottomBorder};
}

} // namespace

ScrollListGesture::ScrollListGesture(ScrollListContent& content, const ScrollListOptions& options)
    : content_(content), isFree_(options.disableFocus),
      borders_(bordersAlong(content.orientation(), options)) {}

bool ScrollListGesture::follow(const engine::TouchEvent& touch) {
    content_.display().setFocus(content_.hitArea(), touch.id);
    if (touch.phase == Phase::Began) {
        // A finger that joins a drag carries it on, so that the list still comes to rest.
        const bool joinsDrag = finger_ && finger_->isDragging;
        finger_ = Finger{touch.id, touch.position, touch.position, touch.time, joinsDrag};
        content_.stopMovementWithSpeed();
        return false;
    }
    // A control that took the last touch also took its end, which leaves that finger behind.
    if (!finger_ || finger_->id != touch.id || finger_->origin != touch.start) {
        return false;
    }
    if (touch.phase == Phase::Moved) {
        move(*finger_, touch.position);
        return finger_->isDragging;
    }
    const Finger lifted = *std::exchange(finger_, std::nullopt);
    lift(lifted, touch);
    return lifted.isDragging;
}

void ScrollListGesture::move(Finger& finger, engine::Vec2 point) {
    const double step = content_.orientation().dot(point - finger.lastPoint);
    finger.isDragging = finger.isDragging || std::abs(step) > kDragThreshold;
    if (finger.isDragging) {
        finger.lastPoint = point;
        content_.dragBy(content_.orientation() * (isFree_ && crossesBorder(step) ? 0 : step));
    }
}

void ScrollListGesture::lift(const Finger& finger, const engine::TouchEvent& touch) {
    const double travel = content_.orientation().dot(touch.position - touch.start);
    const Milliseconds duration = touch.time - finger.downTime;
    if (finger.isDragging && isFree_) {
        launch(travel, duration);
    } else if (finger.isDragging) {
        snap(travel, duration);
    } else if (std::abs(travel) < kDragThreshold) {
        // A tap beside the items ends on the global channel, like every touch left unhandled.
        if (engine::DisplayObject* item = content_.getItemUnderEvent(touch)) {
            engine::TouchEvent tap = touch;
            tap.target = item;
            item->dispatch(tap);
        }
    }
}

void ScrollListGesture::snap(double travel, Milliseconds duration) {
    const int closest = content_.lockOnClosestItem();
    const bool isFlick =
        duration + engine::kTimeTolerance < kLongestFlick && std::abs(travel) > kDragThreshold;
    if (isFlick && content_.focusedItem() == content_.lastFocus()) {
        content_.lockOnNextItem(closest, travel < 0);
    }
}

void ScrollListGesture::launch(double travel, Milliseconds duration) {
    // The clock moves by frames, so a very quick gesture would seem to take no time at all.
    const double seconds = Seconds(std::max(duration, engine::kFrameTime)).count();
    content_.startMovementWithSpeed(content_.orientation() * (travel / seconds / kLaunchDivisor),
                                    borders_);
}

bool ScrollListGesture::crossesBorder(double step) const {
    const engine::Bounds bounds = content_.contentBounds();
    const engine::Vec2 axis = content_.orientation();
    if (step > 0) {
        return borders_.low && axis.dot({bounds.left, bounds.top}) + step > *borders_.low;
    }
    return borders_.high && axis.dot({bounds.right, bounds.bottom}) + step < *borders_.high;
}

} // namespace zel
