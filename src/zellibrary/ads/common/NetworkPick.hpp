#pragma once

#include "zellibrary/core/ZelMath.hpp"

#include <string>
#include <utility>
#include <vector>

namespace zel {

/// Chooses among networks by their weights.
class WeightedPick {
public:
    /// A network without weight is no candidate.
    void add(std::string name, int weight) {
        if (weight > 0) {
            candidates_.push_back({std::move(name), weight});
        }
    }

    bool isEmpty() const { return candidates_.empty(); }

    /// Empty without a candidate. A single one is taken without a draw.
    std::string draw(engine::Random& random) const {
        if (candidates_.size() > 1) {
            return drawNumberFromDistribution(random, candidates_);
        }
        return isEmpty() ? std::string() : candidates_.front().number;
    }

private:
    std::vector<Weighted<std::string>> candidates_;
};

/// Chooses the network to ask after a failure: the lowest priority above 0, the last of equals.
class BackfillPick {
public:
    void add(const std::string& name, double priority) {
        if (priority > 0 && (name_.empty() || priority <= priority_)) {
            name_ = name;
            priority_ = priority;
        }
    }

    /// Empty without a candidate.
    const std::string& name() const { return name_; }

private:
    std::string name_;
    double priority_ = 0;
};

} // namespace zel
