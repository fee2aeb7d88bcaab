#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

/// A run's score, which never falls, and all that follows from it.
class Score {
public:
    struct Rules {
        double distanceConversionRate = 64; ///< World units to a point.
        double speedInitial = 200;
        double speedMaximum = 350;
        double speedIncreaseRate = 0.02;     ///< Speed gained by a point.
        double extraLifeRatio = 1000;        ///< Points to a chance of an extra life.
        double enemyLevelIncreaseRate = 250; ///< Points to an obstacle level.
        double coinConversionRate = 0.01;    ///< Coins to a point.
    };

    /// The score is 0 until the first distance or points are counted.
    Score(const Rules& rules, double startX) : rules_(rules), distanceCurrent_(startX) {}

    double value() const { return scoreCurrent_; }

    /// False, and nothing changes, while the hero is behind the furthest point that it has reached.
    bool updateDistanceTo(double x) {
        if (x < distanceCurrent_) {
            return false;
        }
        distanceCurrent_ = x;
        recount();
        return true;
    }

    void addPoints(int points) {
        scoreFruit_ += points;
        recount();
    }

    double speed() const {
        const double gain = std::floor(scoreCurrent_ * rules_.speedIncreaseRate);
        return std::min(rules_.speedInitial + gain, rules_.speedMaximum);
    }

    /// From 1, without an upper limit.
    int enemyLevel() const { return whole(scoreCurrent_ / rules_.enemyLevelIncreaseRate) + 1; }
    int coins() const { return whole(scoreCurrent_ * rules_.coinConversionRate); }

    /// Whether another chance of an extra life has been reached since the last call.
    bool takeExtraLife() {
        const int reached = whole(scoreCurrent_ / rules_.extraLifeRatio);
        return std::exchange(extraLives_, reached) != reached;
    }

private:
    static int whole(double value) { return static_cast<int>(value); }
    void recount() {
        scoreCurrent_ = distanceCurrent_ / rules_.distanceConversionRate + scoreFruit_;
    }

    Rules rules_;
    double distanceCurrent_;
    double scoreFruit_ = 0; ///< From collectibles and bosses.
    double scoreCurrent_ = 0;
    int extraLives_ = 0;
};

} // namespace game
