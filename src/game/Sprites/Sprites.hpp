#pragma once

#include "game/Sprites/SpriteCharacter.hpp"
#include "game/Sprites/SpriteCoins.hpp"
#include "game/Sprites/SpriteEnemy.hpp"
#include "game/Sprites/SpriteItem.hpp"

namespace game {

/// The four sprite factories, loaded once for the life of the application.
struct Sprites {
    explicit Sprites(const zel::ZelUtil& art) : character(art), coins(art), enemy(art), item(art) {}

    SpriteCharacter character;
    SpriteCoins coins;
    SpriteEnemy enemy;
    SpriteItem item;
};

} // namespace game
