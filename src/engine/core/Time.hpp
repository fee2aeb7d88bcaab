#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using namespace std::chrono_literals;

/// Every span of game time, and every reading of the game clock.
using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

inline constexpr int kFramesPerSecond = 30;
inline constexpr Milliseconds kFrameTime = Seconds{1} / kFramesPerSecond;

/// Times this close are the same moment. A frame is no whole number of milliseconds, so sums that
/// ought to meet a frame exactly may miss it by a rounding error.
inline constexpr Milliseconds kTimeTolerance{1e-4};

/// The clock's reading at the end of a frame. Multiplied, not summed, so that no error builds up.
constexpr Milliseconds timeOfFrame(std::int64_t frame) {
    return Milliseconds(Seconds(static_cast<double>(frame))) / kFramesPerSecond;
}

} // namespace engine
