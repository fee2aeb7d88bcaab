#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/Touch.hpp"

#include <map>
#include <optional>

namespace engine {
class Display;
}

namespace zel {

/// The fingers on a map's window, and the pinch that they make.
class MapFingers {
public:
    explicit MapFingers(const engine::Display& display) : display_(display) {}

    int numTouches() const { return numTouches_; }
    bool holds(engine::TouchId id) const { return touches_.contains(id); }

    /// Also forgets the fingers that were lifted while their events went elsewhere.
    void add(const engine::TouchEvent& touch);
    void follow(const engine::TouchEvent& touch) { touches_[touch.id] = touch.position; }
    /// Counts one finger out, whether or not it is one that was added.
    void remove(engine::TouchId id);
    void clear();

    /// The factor to zoom by, once the first two fingers have parted or closed enough since the
    /// last step. A finger that comes or goes begins a new pinch.
    std::optional<double> pinchStep();

private:
    const engine::Display& display_;
    int numTouches_ = 0;
    std::map<engine::TouchId, engine::Vec2> touches_;
    std::optional<double> pinchReference_; ///< A squared distance.
};

} // namespace zel
