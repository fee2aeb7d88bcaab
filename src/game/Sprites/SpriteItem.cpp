/*
 * Builds two sprite sets on one sheet: one with every collectible, the other with the smoke alone.
 * A collectible can thus change into another by sequence, while a smoke sprite has nothing else to
 * play.
 */
#include "game/Sprites/SpriteItem.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;

// The golden watermelon loops over frames 01 to 06. Its caught sequence plays once and starts at
// 07, which `series` cannot express because it counts from 1.
std::vector<NamedSequence> itemSequences() {
    return {
        {FruitBanana, {"banana"}},
        {FruitGreenApple, {"greenapple"}},
        {FruitGreenAppleHalf, {"half-greenapple"}},
        {FruitBlueberry, {"blueberry"}},
        {FruitKiwiHalf, {"half-kiwi"}},
        {FruitKiwi, {"kiwi"}},
        {FruitOrange, {"orange"}},
        {FruitPapaya, {"papaya"}},
        {FruitPapayaHalf, {"half-papaya"}},
        {FruitRedApple, {"redapple"}},
        {FruitRedAppleHalf, {"half-redapple"}},
        {FruitPineapple, {"pineapple"}},
        {FruitPineappleSlice, {"piece-pineapple"}},
        {FruitWatermelon, {"watermelon"}},
        {FruitWatermelonHalf, {"half-watermelon"}},
        {FruitWatermelonSlice, {"piece-watermelon"}},
        {FruitGoldenWatermelon, series("goldenwater%02d", 6), 800ms, Repeat::BackAndForth},
        {FruitGoldenWatermelonCaught, zel::numberedImageNames("goldenwater%02d", 7, 9), 300ms},
        {ItemMeat, {"chicken"}},
        {ItemCake, {"cake"}},
        {ItemPepper, {"pepper"}},
    };
}

} // namespace

// `sheet_` is declared before both sets and so is ready when they are built from it.
SpriteItem::SpriteItem(const zel::ZelUtil& art)
    : sheet_(loadGameSheet(art, "Item-sheet")), items_(art, sheet_, itemSequences()),
      skullSmoke_(art, sheet_,
                  {{SkullSmokeAnimation, series("smoke%02d", 3), 330ms, Repeat::Forever}}) {}

} // namespace game
