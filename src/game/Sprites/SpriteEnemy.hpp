#pragma once

#include "game/Sprites/SpriteSet.hpp"

#include <string_view>

namespace game {

/// Makes the obstacles. Each sequence is named by its obstacle's id.
class SpriteEnemy {
public:
    explicit SpriteEnemy(const zel::ZelUtil& art);

    /// Has the sequence of every obstacle, and is not playing.
    engine::Sprite& sprite(engine::Group& parent) const { return enemies_.add(parent); }
    /// The same, playing the sequence `id`.
    engine::Sprite& spriteForId(engine::Group& parent, std::string_view id) const {
        return enemies_.addPlaying(parent, id);
    }
    void preload(engine::Group& parent) const { enemies_.preload(parent); }

private:
    SpriteSet enemies_;
};

} // namespace game
