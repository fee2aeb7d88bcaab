#pragma once

#include <string_view>

/// What is broadcast about the boss on the global channel.

namespace game {

/// The next boss is `kBossInterval` away.
struct BossTimerStarted {
    static constexpr std::string_view name = "bossTimerStarted";
};

/// A defeated boss has been removed.
struct BossDied {
    static constexpr std::string_view name = "bossDied";
};

} // namespace game
