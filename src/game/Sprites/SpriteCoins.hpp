#pragma once

#include "game/Sprites/SpriteSet.hpp"

namespace game {

/// Makes the coins. Each has its spin as its only sequence, and spins once it is told to `play`.
class SpriteCoins {
public:
    explicit SpriteCoins(const zel::ZelUtil& art);

    engine::Sprite& coin(engine::Group& parent) const { return coin_.add(parent); }
    engine::Sprite& bigCoin(engine::Group& parent) const { return bigCoin_.add(parent); }

private:
    SpriteSet coin_;
    SpriteSet bigCoin_;
};

} // namespace game
