#include "engine/display/PressTracker.hpp"

#include "engine/display/Display.hpp"

namespace engine {

PressTracker::Step PressTracker::follow(const TouchEvent& touch) {
    // The latest finger takes over: the end of an earlier one may have gone to another object.
    if (touch.phase == TouchEvent::Phase::Began) {
        finger_ = touch.id;
        isInside_ = true;
        button_.display().setFocus(button_, touch.id);
        return Step::Pressed;
    }
    if (finger_ != touch.id) {
        return Step::None;
    }
    isInside_ = button_.contentBounds().contains(touch.position);
    if (!touch.isOver()) {
        return Step::Dragged;
    }
    finger_.reset();
    return isInside_ && touch.phase == TouchEvent::Phase::Ended ? Step::Released : Step::Abandoned;
}

} // namespace engine
