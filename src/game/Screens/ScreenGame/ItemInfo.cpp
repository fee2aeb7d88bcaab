/*
 * Holds the table of what can be collected and draws a random entry of a requested kind from it.
 * Entries of one kind lie side by side, so a draw needs just the first of them and their count.
 */
#include "game/Screens/ScreenGame/ItemInfo.hpp"

#include "engine/core/Random.hpp"
#include "game/Constants.hpp"
#include "game/Sprites/SpriteItem.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

// All entries made here score alike. The fields left out keep the struct's defaults, so they
// wobble and have no caught sequence.
constexpr ItemInfo fruit(std::string_view sequenceName, std::string_view shapeName) {
    return {.id = ItemIdFruit,
            .sequenceName = sequenceName,
            .shapeName = shapeName,
            .points = 10,
            .comboPoints = 1};
}

constexpr auto kItems = std::to_array<ItemInfo>({
    fruit(FruitBanana, "banana"),
    fruit(FruitGreenApple, "greenapple"),
    fruit(FruitGreenAppleHalf, "half-greenapple"),
    fruit(FruitBlueberry, "blueberry"),
    fruit(FruitKiwiHalf, "half-kiwi"),
    fruit(FruitKiwi, "kiwi"),
    fruit(FruitOrange, "orange"),
    fruit(FruitPapaya, "papaya"),
    fruit(FruitPapayaHalf, "half-papaya"),
    fruit(FruitRedApple, "redapple"),
    fruit(FruitRedAppleHalf, "half-redapple"),
    fruit(FruitPineapple, "pineapple"),
    fruit(FruitPineappleSlice, "piece-pineapple"),
    fruit(FruitWatermelon, "watermelon"),
    fruit(FruitWatermelonHalf, "half-watermelon"),
    fruit(FruitWatermelonSlice, "piece-watermelon"),
    fruit(ItemPepper, "pepper"),
    {.id = ItemIdHeavy, .sequenceName = ItemMeat, .shapeName = "chicken"},
    {.id = ItemIdHeavy, .sequenceName = ItemCake, .shapeName = "cake", .comboPoints = 1},
    {.id = ItemIdSpecial,
     .sequenceName = FruitGoldenWatermelon,
     .shapeName = "goldenwater01",
     .points = 50,
     .caughtSequenceName = FruitGoldenWatermelonCaught,
     .animated = false},
});
// Sorting by id keeps each kind in one unbroken run. An entry added in the wrong place stops the
// build instead of making `sortItemInfo` return another kind.
static_assert(std::ranges::is_sorted(kItems, {}, &ItemInfo::id));

} // namespace

std::optional<ItemInfo> sortItemInfo(engine::Random& random, std::string_view id) {
    const auto count = static_cast<int>(std::ranges::count(kItems, id, &ItemInfo::id));
    if (count == 0) {
        return std::nullopt;
    }
    const auto* first = std::ranges::find(kItems, id, &ItemInfo::id);
    // With two heavy entries, `between` gives 1 or 2, which picks the first or the one after it.
    return first[random.between(1, count) - 1];
}

} // namespace game
