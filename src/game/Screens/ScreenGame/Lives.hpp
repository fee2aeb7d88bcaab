#pragma once

#include "game/Constants.hpp"

namespace game {

/// The lives left, never more than at the start. Every change is posted.
class Lives {
public:
    Lives(zel::ZelNotification& notifications, int initialCount)
        : notifications_(notifications), initialCount_(initialCount), count_(initialCount) {}

    int count() const { return count_; }

    void resetLives() { setLives(initialCount_); }
    void decreaseLives(int count = 1) { setLives(count_ - count); }
    void increaseLives(int count = 1) { setLives(count_ + count); }

    /// More than at the start is refused.
    void setLives(int count) {
        if (count <= initialCount_) {
            count_ = count;
            notifications_.notify(livesChangedNotification, count_);
        }
    }

private:
    zel::ZelNotification& notifications_;
    int initialCount_;
    int count_;
};

} // namespace game
