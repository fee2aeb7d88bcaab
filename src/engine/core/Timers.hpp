#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Time.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Clock;

/// As a number of iterations: repeat until cancelled.
inline constexpr int kForever = 0;

/// Calls back after a delay on the game clock. Timers due within a frame fire in order of due
/// time, then of creation, and the clock reads the due time meanwhile, so a chain does not drift.
class Timers {
public:
    explicit Timers(Clock& clock) : clock_(clock) {}

    /// A delay of 0 or less waits for the next frame, and repeats once a frame.
    Handle schedule(Milliseconds delay, std::function<void()> callback, int iterations = 1);

    /// Fires what is due up to `frameTime` and leaves the clock there.
    void advanceTo(Milliseconds frameTime);
    void cancelAll();
    std::size_t activeCount() const;

private:
    struct Timer;
    using Queue = std::vector<std::shared_ptr<Timer>>;

    void enqueue(std::shared_ptr<Timer> timer);
    void fire(const std::shared_ptr<Timer>& timer);
    void dropCancelled();

    Clock& clock_;
    Queue queue_;     ///< A heap: the timer that is due first stands in front.
    Queue nextFrame_; ///< Timers without a delay, which join the queue when a frame begins.
    std::uint64_t created_ = 0;
    std::size_t sweepAt_ = 0;
};

} // namespace engine
