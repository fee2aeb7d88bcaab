/*
 * Registers networks by name with a weight, and draws one by weight whenever the more-games screen
 * is asked for.
 */
#include "zellibrary/ads/ZelAds/ZelAdsMoreGames.hpp"

#include "engine/core/Console.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdDocument.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"
#include "zellibrary/ads/common/NetworkPick.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <array>
#include <utility>

namespace zel {
namespace {

constexpr std::array kNetworks{networks::kChartboost};

} // namespace

void ZelAdsMoreGames::addNetwork(const NetworkEntry& entry) {
    // A disabled entry is not loaded at all and ends like a name that yields no module: nothing is
    // registered.
    auto module =
        entry.enabled ? loadNetwork<MoreGamesNetwork>(context_, kNetworks, entry.name) : nullptr;
    if (module) {
        // Comes before the insertion, so a throw leaves the map as it was. A later entry of the
        // same name replaces the earlier one.
        module->init(entry.networkParams, {});
        module->cache = entry.cache;
        networks_.insert_or_assign(entry.name, Network{std::move(module), entry.moreGamesWeight});
    }
}

bool ZelAdsMoreGames::hasMoreGamesNetwork() const {
    return !candidates().isEmpty();
}

void ZelAdsMoreGames::showMoreGames() const {
    const std::string name = candidates().draw(context_.ui.random);
    if (!name.empty()) {
        context_.ui.console.print(name);
        // The drawn name is a key of networks_, so `at` finds it.
        networks_.at(name).module->showMoreGames();
    }
}

WeightedPick ZelAdsMoreGames::candidates() const {
    WeightedPick pick;
    for (const auto& [name, network] : networks_) {
        pick.add(name, network.moreGamesWeight);
    }
    return pick;
}

} // namespace zel
