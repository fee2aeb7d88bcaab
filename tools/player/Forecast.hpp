#pragma once

#include "engine/core/Geometry.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace player {

/// A body, as the runner's `look` reports it.
struct SeenBody {
    std::string_view id;
    engine::Bounds bounds;
    engine::Vec2 velocity;
};

/// When the finger is down, in frames from now. A hold of 0 is no jump.
struct Plan {
    int delay = 0;
    int hold = 0;
    int secondDelay = 0; ///< From the first release to the second press.
    int secondHold = 0;

    int secondPress() const { return delay + hold + secondDelay; }
    bool isFirstHeld(int frame) const { return frame >= delay && frame < delay + hold; }
    bool isSecondHeld(int frame) const {
        return frame >= secondPress() && frame < secondPress() + secondHold;
    }
};

/// What would come of a plan.
struct Outcome {
    /// The narrowest gap to anything harmful; negative for a hit. Ample gaps all count the same.
    double clearance = 0;
    int fruit = 0;

    bool isSafe() const;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 trips over the generated comparison.
    auto operator<=>(const Outcome&) const = default;
};

/// A player's feel for how the hero flies, applied to what is in sight.
class Forecast {
public:
    /// `hero` is on the ground.
    Forecast(const SeenBody& hero, std::span<const SeenBody> bodies, bool isHeavy);

    /// Until the hero has landed and could jump again, and for `frames` at least.
    Outcome of(const Plan& plan, int frames) const;

private:
    double clearanceAt(engine::Vec2 position, int frame) const;

    SeenBody hero_;
    double jumpStrength_;
    std::vector<SeenBody> hazards_;
    std::vector<SeenBody> fruit_;
};

} // namespace player
