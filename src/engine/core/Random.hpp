#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// The program's one random generator. A seed gives the same draws on every machine.
class Random {
public:
    /// With `pinnedSeed` every later `seed()` starts from that seed instead of the one asked for,
    /// so that a run can be replayed although the game seeds from the clock.
    explicit Random(std::optional<std::uint64_t> pinnedSeed = std::nullopt);

    void seed(std::uint64_t value);

    /// Uniform in [0, 1).
    double unit();
    /// A whole number; both bounds are possible. Throws when `high` is below `low`.
    int between(int low, int high);

private:
    std::optional<std::uint64_t> pinnedSeed_;
    std::uint64_t state_ = 0;
};

} // namespace engine
