#pragma once

#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {
class Group;
}

namespace game {

class CoinsHolder;
class ProductCardList;
struct Services;

/// Keeps a list of cards and a coin holder in step with the shop, for as long as it exists.
class PurchaseListeners {
public:
    struct Options {
        /// Lets a card be chosen once it is bought.
        bool showCheckboxOnPurchase = false;
    };

    PurchaseListeners(const Services& services, ProductCardList& cards, CoinsHolder& coins,
                      Options options);

private:
    std::vector<engine::Subscription> observers_;
};

/// A coin holder that shows the player's balance.
CoinsHolder& addBalance(engine::Group& parent, const Services& services);

} // namespace game
