/*
 * Declares the names of the collectible sequences and the factory whose sprites play them. The
 * names double as identifiers: a caller passes one to `spriteForId`, or adds a neutral sprite and
 * chooses its sequence later. The smoke comes from a separate set and must be started by the
 * caller.
 */
#pragma once

#include "game/Sprites/SpriteSet.hpp"

#include <string_view>

namespace game {

// Keys, not frame names: "green_apple" shows the frame greenapple, and "green_apple_pedaco" shows
// half-greenapple. Match them through the constants.
inline constexpr std::string_view FruitBanana = "banana";
inline constexpr std::string_view FruitGreenApple = "green_apple";
inline constexpr std::string_view FruitGreenAppleHalf = "green_apple_pedaco";
inline constexpr std::string_view FruitBlueberry = "blueberry";
inline constexpr std::string_view FruitKiwiHalf = "kiwi_pedaco";
inline constexpr std::string_view FruitKiwi = "kiwi";
inline constexpr std::string_view FruitOrange = "orange";
inline constexpr std::string_view FruitPapaya = "papaya";
inline constexpr std::string_view FruitPapayaHalf = "papaya_pedaco";
inline constexpr std::string_view FruitRedApple = "red_apple";
inline constexpr std::string_view FruitRedAppleHalf = "red_apple_pedaco";
inline constexpr std::string_view FruitPineapple = "pineapple";
inline constexpr std::string_view FruitPineappleSlice = "pineapple_pedaco";
inline constexpr std::string_view FruitWatermelon = "watermelon";
inline constexpr std::string_view FruitWatermelonHalf = "watermelon_half";
inline constexpr std::string_view FruitWatermelonSlice = "watermelom_pedaco";
// The two golden sequences are in the same set, so a sprite goes from its endless shimmer to the
// caught one by a call to `playSequence`.
inline constexpr std::string_view FruitGoldenWatermelon = "goldenwater";
inline constexpr std::string_view FruitGoldenWatermelonCaught = "goldenwater_caught";
inline constexpr std::string_view ItemMeat = "chicken";
inline constexpr std::string_view ItemCake = "cake";
inline constexpr std::string_view ItemPepper = "pepper";
// Belongs to sprites of `skullSmokeSprite` only; the set of collectibles does not contain it.
inline constexpr std::string_view SkullSmokeAnimation = "skullSmokeAnimation";

/// Makes the collectibles, and the fumes that warn of heavy food.
class SpriteItem {
public:
    explicit SpriteItem(const zel::ZelUtil& art);

    /// Has the sequence of every collectible, and is not playing.
    engine::Sprite& sprite(engine::Group& parent) const { return items_.add(parent); }
    /// The same, playing the sequence `name`.
    engine::Sprite& spriteForId(engine::Group& parent, std::string_view name) const {
        // `name` has to be one of the fruit or item names above.
        return items_.addPlaying(parent, name);
    }
    /// Not playing.
    engine::Sprite& skullSmokeSprite(engine::Group& parent) const {
        return skullSmoke_.add(parent);
    }

private:
    // Declared first because both sets are built from it.
    zel::Sheet sheet_;
    SpriteSet items_;
    SpriteSet skullSmoke_;
};

} // namespace game
