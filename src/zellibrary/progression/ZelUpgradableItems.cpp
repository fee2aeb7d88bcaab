/*
 * Derives an item's level from the products that the player owns. The configuration lists the
 * levels of each item in order, and each level names a product; the catalogue is asked anew on
 * every call, so a purchase shows at once. `getItem` finds the current level and then reads it
 * through `getItemLevel`.
 */
#include "zellibrary/progression/ZelUpgradableItems.hpp"

#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/shop/ZelProducts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zel {
namespace {

constexpr std::string_view kModule = "ZelUpgradableItems";

} // namespace

ZelUpgradableItems::ZelUpgradableItems(const ZelProducts& products, std::optional<Config> config)
    : products_(products), config_(std::move(config)) {}

ZelUpgradableItems::Standing
ZelUpgradableItems::getCurrentLevelForItem(std::string_view itemName) const {
    requireConfig("getLevelForItem");
    const auto* levels = levelsOf(itemName);
    if (levels == nullptr) {
        fail(kModule, "getLevelForItem", fmt::format("item {} not found!", itemName));
    }
    // Searches from the top, so the first hit is the highest owned level. A product that the
    // catalogue does not know counts as not owned, and so does a consumable one.
    const auto highest = std::find_if(levels->rbegin(), levels->rend(), [this](const Level& level) {
        const Product product = products_.getProduct(level.product);
        return product && product->alreadyBoughtProduct();
    });
    // The distance to the reverse end is the level counted from 1: if only the second of three is
    // owned, it is 2. If none is owned it is 0, which is raised to the first level.
    return {.level = std::max(1, static_cast<int>(levels->rend() - highest)),
            .levelCount = static_cast<int>(levels->size())};
}

ZelUpgradableItems::ItemView ZelUpgradableItems::getItem(std::string_view itemName) const {
    requireConfig("getItem");
    // `value` cannot fail here: an item without levels has already thrown, and the level lies
    // between 1 and the number of levels.
    return getItemLevel(itemName, getCurrentLevelForItem(itemName).level).value();
}

std::optional<ZelUpgradableItems::ItemView>
ZelUpgradableItems::getItemLevel(std::string_view itemName, int level) const {
    const auto* levels = levelsOf(itemName);
    if (levels == nullptr || level < 1 || std::cmp_greater(level, levels->size())) {
        return std::nullopt;
    }
    // The view's `currentLevel` is the level that was asked for, whether or not the player owns
    // it.
    return ItemView{(*levels)[static_cast<std::size_t>(level - 1)], std::string(itemName), level,
                    static_cast<int>(levels->size())};
}

const std::vector<ZelUpgradableItems::Level>*
ZelUpgradableItems::levelsOf(std::string_view itemName) const {
    if (!config_) {
        return nullptr;
    }
    const auto found = config_->items.find(itemName);
    // An empty list counts as not configured, because level 1 has to exist for every item that is
    // found.
    const bool exists = found != config_->items.end() && !found->second.levels.empty();
    return exists ? &found->second.levels : nullptr;
}

void ZelUpgradableItems::requireConfig(std::string_view operation) const {
    if (!config_) {
        fail(kModule, operation, "configZelUpgradableItems not found!");
    }
}

} // namespace zel
