#pragma once

#include <optional>
#include <string_view>

namespace engine {
class Random;
}

namespace game {

/// One thing that can be collected.
struct ItemInfo {
    std::string_view id; ///< Its kind: fruit, heavy food or the special item.
    std::string_view sequenceName;
    std::string_view shapeName;
    int points = 0;
    int comboPoints = 0;
    /// Played when it is collected; without one it vanishes at once.
    std::optional<std::string_view> caughtSequenceName = std::nullopt;
    bool animated = true; ///< Whether it wobbles.
};

/// Any of that kind, all being equally likely. Nothing for a kind without entries.
std::optional<ItemInfo> sortItemInfo(engine::Random& random, std::string_view id);

} // namespace game
