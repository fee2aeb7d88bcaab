#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

/// Every span of game time, and every reading of the game clock.
using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

inline constexpr int kFramesPerSecond = 30;
inline constexpr Milliseconds kFrameTime = Seconds{1} / kFramesPerSecond;

} // namespace engine
