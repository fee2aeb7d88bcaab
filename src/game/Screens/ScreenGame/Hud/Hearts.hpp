#pragma once

#include "engine/display/Group.hpp"

#include <vector>

namespace engine {
class Sprite;
}

namespace zel {
class ZelUtil;
struct Sheet;
} // namespace zel

namespace game {

/// A column of hearts, the first centred on its origin. The full ones are the top ones.
class Hearts : public engine::Group {
public:
    /// All are full at first.
    Hearts(engine::Display& display, const zel::ZelUtil& art, const zel::Sheet& sheet, int count);

    int currentCount() const { return currentCount_; }
    /// Clamped to the hearts that there are.
    void setLives(int lives);
    void incrementLives() { setLives(currentCount_ + 1); }
    void decrementLives() { setLives(currentCount_ - 1); }

private:
    void setIsFull(int index, bool isFull, bool immediately = false);

    std::vector<engine::Sprite*> hearts_;
    int currentCount_;
};

} // namespace game
