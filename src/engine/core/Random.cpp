/*
 * Draws numbers from a 64-bit state that each draw advances, so equal seeds give equal sequences;
 * without a pinned seed it starts from `std::random_device`.
 */
#include "engine/core/Random.hpp"

#include "engine/core/Error.hpp"

#include <random>

namespace engine {
namespace {

/// SplitMix64. The standard distributions differ between libraries, so none of them is used.
std::uint64_t nextBits(std::uint64_t& state) {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace

Random::Random(std::optional<std::uint64_t> pinnedSeed)
    : pinnedSeed_(pinnedSeed), state_(pinnedSeed ? *pinnedSeed : std::random_device()()) {}

// A pinned seed wins over `value`, so seeding then restarts the same sequence.
void Random::seed(std::uint64_t value) {
    state_ = pinnedSeed_.value_or(value);
}

double Random::unit() {
    constexpr int kSpareBits = 64 - 53; // A double holds 53.
    // The result is at least 0 and below 1.
    return static_cast<double>(nextBits(state_) >> kSpareBits) * 0x1p-53;
}

int Random::between(int low, int high) {
    ensure(low <= high, "random: the interval is empty");
    // 64-bit arithmetic keeps the full `int` range from overflowing. For 1 to 6 there are 6
    // choices, and remainders 0 to 5 give 1 to 6.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(nextBits(state_) % choices));
}

} // namespace engine
