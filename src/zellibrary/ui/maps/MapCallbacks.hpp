#pragma once

#include "engine/core/Geometry.hpp"

#include <functional>

namespace zel {

/// What a big map asks before it moves. True allows, and so does a callback that is not set.
struct MapCallbacks {
    /// Before an inertia starts.
    std::function<bool()> onStartMoving;
    /// Before every step of a drag, an inertia or a focus move, with the move as it was asked
    /// for. Zooming does not ask.
    std::function<bool(engine::Vec2 delta)> onMoving;
    /// Whenever an inertia is to stop, whether or not one runs. One that is refused runs on, and
    /// asks again.
    std::function<bool()> onStopMoving;
};

} // namespace zel
