#pragma once

#include "player/Forecast.hpp"

#include <limits>
#include <optional>
#include <span>

namespace engine {
class Engine;
}

namespace player {

/// Plays a hero that jumps twice, by what it sees and with one finger. It clears obstacles, heavy
/// food and the boss where it can, and jumps for fruit where that is safe.
class Player {
public:
    /// Clear of the pause button.
    static constexpr engine::Vec2 kFinger{300, 200};

    /// Call it once before every frame. Returns whether the finger is to be down in that frame.
    bool decide(std::span<const SeenBody> bodies);
    /// The same on an engine at hand: looks, and presses or lifts. The caller runs the frame.
    void play(engine::Engine& engine);

private:
    std::optional<Plan> plan_;
    int frameOfPlan_ = 0;
    double lastSpeed_ = std::numeric_limits<double>::infinity();
    bool isDown_ = false;
};

} // namespace player
