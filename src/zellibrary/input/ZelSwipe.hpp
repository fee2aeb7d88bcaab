#pragma once

#include "engine/display/Touch.hpp"

#include <limits>
#include <string_view>

namespace zel {

/// Sent to the object itself: the touch event that decided the swipe, and its direction. A
/// diagonal swipe gives two, the horizontal one first.
struct SwipeEvent : engine::TouchEvent {
    static constexpr std::string_view name = "swipe";
    enum class Direction { Left, Right, Up, Down };

    Direction direction = Direction::Left;
};

namespace ZelSwipe {

struct Options {
    /// The least speed along an axis, in units per second, that makes a lifted touch a swipe.
    double speedSensitivity = 100;
    /// A touch that travels further than this is a swipe at once.
    double xLimit = std::numeric_limits<double>::infinity();
    double yLimit = std::numeric_limits<double>::infinity();
};

/// Makes `object` send itself swipe events, without consuming its touches. An object that already
/// does keeps its options.
void addSwipeEventListener(engine::DisplayObject& object, const Options& options = {});
void removeSwipeEventListener(engine::DisplayObject& object);

} // namespace ZelSwipe
} // namespace zel
