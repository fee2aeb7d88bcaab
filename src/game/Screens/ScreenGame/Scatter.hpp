#pragma once

#include "engine/core/Random.hpp"
#include "zellibrary/core/ZelMath.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace game {

/// The chance of each kind of obstacle or item, in per cent.
using Probabilities = std::vector<zel::Weighted<std::string_view>>;

/// A scattered object is built when the point this far right of its centre enters the window.
inline constexpr double kTriggerOffset = 25;

/// A whole number, the bounds' fractions dropped; `low` itself unless it is below `high`.
inline double drawWithin(engine::Random& random, double low, double high) {
    return low < high ? random.between(static_cast<int>(low), static_cast<int>(high)) : low;
}

/// Draws the positions of one batch, so that they keep their distance from each other.
class Scatter {
public:
    struct Options {
        double start = 0;
        double length = 0;
        double spacing = 0;
        /// After this many tries a position is taken although it is too close.
        int maxRedraws = std::numeric_limits<int>::max();
    };

    Scatter(engine::Random& random, const Options& options) : random_(random), options_(options) {}

    double next() {
        double x = draw();
        for (int redraws = 0; redraws < options_.maxRedraws && isCrowded(x); ++redraws) {
            x = draw();
        }
        return taken_.emplace_back(x);
    }

private:
    double draw() { return drawWithin(random_, options_.start, options_.start + options_.length); }

    bool isCrowded(double x) const {
        return std::ranges::any_of(
            taken_, [&](double other) { return std::abs(x - other) < options_.spacing; });
    }

    engine::Random& random_;
    Options options_;
    std::vector<double> taken_;
};

} // namespace game
