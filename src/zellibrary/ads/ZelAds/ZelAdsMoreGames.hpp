#pragma once

#include <map>
#include <memory>
#include <string>

namespace zel {

class MoreGamesNetwork;
class WeightedPick;
struct AdContext;
struct NetworkEntry;

/// Chooses among the ad networks that have a more-games screen of their own.
class ZelAdsMoreGames {
public:
    explicit ZelAdsMoreGames(AdContext& context) : context_(context) {}

    /// Throws, and registers nothing, when the network refuses the entry's parameters.
    void addNetwork(const NetworkEntry& entry);

    /// Whether any has a weight above 0.
    bool hasMoreGamesNetwork() const;
    void showMoreGames() const;

private:
    struct Network {
        std::shared_ptr<MoreGamesNetwork> module;
        int moreGamesWeight = 0;
    };

    WeightedPick candidates() const;

    AdContext& context_;
    std::map<std::string, Network> networks_;
};

} // namespace zel
