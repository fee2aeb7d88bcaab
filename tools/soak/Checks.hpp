#pragma once

#include <cstdint>

/// Each check prints its figures, and throws at the first fault.

namespace soak {

/// Plays at random for that many frames, over launches with the seeds from `firstSeed` up.
void playAtRandom(long frames, std::uint64_t firstSeed);

/// Plays one launch for that long, and watches what is alive.
void stayLevel(double minutes);

/// Kills the game that many times while it earns and spends.
void surviveKills(int kills, std::uint64_t seed);

/// Earns and spends on a disk that is full, and on one that cannot be written.
void surviveBadDisks();

} // namespace soak
