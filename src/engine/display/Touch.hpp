#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Time.hpp"

#include <string_view>

namespace engine {

class DisplayObject;

/// Tells fingers apart, from touch-down to lift.
using TouchId = int;

/// A touch goes to the object that holds its focus; without one, to the objects under it from
/// front to back, each followed by its ancestors (none twice), until a listener handles it.
/// Unhandled, it ends on the global channel.
struct TouchEvent {
    static constexpr std::string_view name = "touch";
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 position; ///< In content units.
    Vec2 start;    ///< Where this touch began.
    TouchId id = 1;
    Milliseconds time{0};
    /// The object whose listeners are being called; null on the global channel.
    DisplayObject* target = nullptr;

    /// Lifted or cancelled.
    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

} // namespace engine
