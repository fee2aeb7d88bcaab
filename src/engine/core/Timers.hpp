#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Time.hpp"

#include <cstddef>
#include <functional>

namespace engine {

class Clock;

/// As a number of iterations: repeat until cancelled.
inline constexpr int kForever = 0;

/// Calls back after a delay on the game clock. Timers due within a frame fire in order of due
/// time, then of creation, and the clock reads the due time meanwhile, so a chain does not drift.
class Timers {
public:
    explicit Timers(Clock& clock);

    /// A delay of 0 or less waits for the next frame, and repeats once a frame.
    Handle schedule(Milliseconds delay, std::function<void()> callback, int iterations = 1);

    /// Fires what is due up to `frameTime` and leaves the clock there.
    void advanceTo(Milliseconds frameTime);
    void cancelAll();
    std::size_t activeCount() const;
};

} // namespace engine
