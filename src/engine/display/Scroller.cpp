/*
 * Turns the touches of one finger into a scroll offset between zero and the range. While a finger
 * is held, follow() moves the content with it and advance() measures its speed from frame to
 * frame; once it lifts, advance() spends that speed as a glide.
 */
#include "engine/display/Scroller.hpp"

#include <algorithm>

namespace engine {
namespace {

/// A finger that strays no further than this still taps.
constexpr double kTapSlop = 8;
/// The share of its speed that a glide keeps from one frame to the next.
constexpr double kGlide = 0.9;
constexpr double kRestingSpeed = 0.5;

} // namespace

void Scroller::setExtent(Size content, Size window) {
    range_ = {std::max(0.0, content.width - window.width),
              std::max(0.0, content.height - window.height)};
    moveTo(offset_);
}

void Scroller::scrollTo(Vec2 offset) {
    moveTo(offset);
    lastOffset_ = offset_;
    velocity_ = {};
}

Scroller::Gesture Scroller::follow(const TouchEvent& touch, Vec2 point) {
    if (touch.phase == TouchEvent::Phase::Began) {
        finger_ = touch.id;
        // Gripped at offset 100 with the finger at 30, the content point is 130; a finger at 10
        // then gives offset 120.
        grip_ = offset_ + point;
        isDragging_ = false;
        scrollTo(offset_);
        return Gesture::Began;
    }
    if (finger_ != touch.id) {
        return Gesture::None;
    }
    // Once dragging, a finger that returns to its start still cannot tap.
    isDragging_ = isDragging_ || (touch.position - touch.start).length() > kTapSlop;
    if (isDragging_) {
        moveTo(grip_ - point);
    }
    if (!touch.isOver()) {
        return isDragging_ ? Gesture::Dragged : Gesture::None;
    }
    finger_.reset();
    const bool isTap = !isDragging_ && touch.phase == TouchEvent::Phase::Ended;
    return isTap ? Gesture::Tapped : Gesture::Ended;
}

void Scroller::advance() {
    if (finger_) {
        // Averaging lets a finger that rests before lifting shed its speed: 8, 4, 2.
        velocity_ = (velocity_ + offset_ - lastOffset_) / 2;
    } else if (velocity_.length() > kRestingSpeed) {
        moveTo(offset_ + velocity_);
        velocity_ = velocity_ * kGlide;
    }
    lastOffset_ = offset_;
}

void Scroller::moveTo(Vec2 offset) {
    offset_ = {std::clamp(offset.x, 0.0, range_.x), std::clamp(offset.y, 0.0, range_.y)};
}

} // namespace engine
