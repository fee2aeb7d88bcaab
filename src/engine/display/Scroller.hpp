#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/Touch.hpp"

#include <optional>

namespace engine {

/// How far content is scrolled: it follows a dragging finger and glides on after a fling.
class Scroller {
public:
    enum class Gesture { None, Began, Dragged, Tapped, Ended };

    /// From zero to the range.
    Vec2 offset() const { return offset_; }
    /// By how much `content` is larger than `window`.
    Vec2 range() const { return range_; }
    void setExtent(Size content, Size window);
    /// Stops a glide.
    void scrollTo(Vec2 offset);

    /// Takes the touch events of the window; `point` is the touch in the window's coordinates.
    Gesture follow(const TouchEvent& touch, Vec2 point);
    /// Moves on by one frame.
    void advance();

private:
    void moveTo(Vec2 offset);

    Vec2 offset_;
    Vec2 range_;
    Vec2 velocity_; ///< In units a frame.
    Vec2 lastOffset_;
    std::optional<TouchId> finger_;
    Vec2 grip_; ///< The point of the content that the finger holds.
    bool isDragging_ = false;
};

} // namespace engine
