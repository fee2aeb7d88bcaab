#pragma once

#include "engine/display/Touch.hpp"

#include <optional>

namespace engine {

/// Follows the one finger that came down on a button, wherever it goes, until it is lifted.
class PressTracker {
public:
    enum class Step {
        None, ///< Another finger, or a touch that began elsewhere.
        Pressed,
        Dragged,
        Released,  ///< Lifted on the button.
        Abandoned, ///< Lifted beside it, or cancelled.
    };

    explicit PressTracker(DisplayObject& button) : button_(button) {}

    /// Takes each of the button's touch events.
    Step follow(const TouchEvent& touch);
    /// Whether the finger is down and on the button.
    bool isPressed() const { return finger_ && isInside_; }

private:
    DisplayObject& button_;
    std::optional<TouchId> finger_;
    bool isInside_ = false;
};

} // namespace engine
