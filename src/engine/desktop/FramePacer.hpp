#pragma once

#include "engine/core/Time.hpp"

namespace engine {

/// Spreads fixed frames over real time. All times are readings of one monotonic clock.
class FramePacer {
public:
    /// A slow machine runs this many frames to one drawing before the game itself slows down.
    static constexpr int kMaxCatchUp = 4;

    /// The first frame is due at `start`.
    explicit FramePacer(Milliseconds start) : nextFrame_(start) {}

    /// How many frames to run now. Time beyond `kMaxCatchUp` frames is written off.
    int takeDueFrames(Milliseconds now);
    Milliseconds timeToNextFrame(Milliseconds now) const;

private:
    Milliseconds nextFrame_;
};

} // namespace engine
