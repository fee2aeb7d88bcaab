#pragma once

#include "game/Constants.hpp"

#include <algorithm>

namespace game {

/// The gauge that fruit fills. Every change is posted.
class Combo {
public:
    Combo(zel::ZelNotification& notifications, int initial, int max)
        : notifications_(notifications), initial_(initial), max_(max), value_(initial) {}

    void resetCombo() { set(initial_); }

    /// Whether these points filled the gauge. A full gauge takes no more.
    bool increaseCombo(int points) {
        if (points == 0 || value_ == max_) {
            return false;
        }
        set(std::min(value_ + points, max_));
        return value_ == max_;
    }

    /// The fruit's sound climbs as the gauge fills.
    double fruitPitch() const { return kLowestPitch + (value_ % max_) * kPitchStep; }

private:
    static constexpr double kLowestPitch = 0.8;
    static constexpr double kPitchStep = 0.04;

    void set(int value) {
        value_ = value;
        notifications_.notify(comboChangedNotification, value_);
    }

    zel::ZelNotification& notifications_;
    int initial_;
    int max_;
    int value_;
};

} // namespace game
