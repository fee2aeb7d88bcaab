#pragma once

#include "engine/core/Json.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class ZelProducts;

/// Items with levels, counted from 1. Owning a level is owning its product, so upgrades are bought
/// in the shop and nothing is stored here.
class ZelUpgradableItems {
public:
    struct Level {
        std::string product;
        engine::Json details; ///< The game's own fields.
    };

    struct Item {
        std::vector<Level> levels; ///< The first is owned from the start.
    };

    struct Config {
        std::map<std::string, Item, std::less<>> items;
    };

    /// A copy of one level of an item.
    struct ItemView : Level {
        std::string name;
        int currentLevel = 0;
        int maxLevel = 0;
    };

    struct Standing {
        int level = 1;
        int levelCount = 0;
    };

    ZelUpgradableItems(const ZelProducts& products, std::optional<Config> config);

    /// The highest level that is owned, whether or not those below it are. Both throw for an item
    /// that is not configured.
    Standing getCurrentLevelForItem(std::string_view itemName) const;
    ItemView getItem(std::string_view itemName) const;

    /// Nothing for an item or a level that does not exist.
    std::optional<ItemView> getItemLevel(std::string_view itemName, int level) const;

private:
    /// Null for an item that is not configured or has no levels.
    const std::vector<Level>* levelsOf(std::string_view itemName) const;
    void requireConfig(std::string_view operation) const;

    const ZelProducts& products_;
    std::optional<Config> config_;
};

} // namespace zel
