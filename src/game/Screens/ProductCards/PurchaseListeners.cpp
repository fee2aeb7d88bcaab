/*
 * Turns the shop's notifications into changes on screen. A purchase updates the matching cards and
 * the coin holder; an unavailable product or a failed purchase only ends the waiting. All three
 * outcomes switch off the activity indicator that a card's buy button switched on.
 */
#include "game/Screens/ProductCards/PurchaseListeners.hpp"

#include "engine/Engine.hpp"
#include "engine/device/Dialogs.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ProductCards/ProductCardList.hpp"
#include "game/Screens/Style/Style.hpp"
#include "game/Services.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/shop/ZelShop.hpp"

namespace game {
namespace {

zel::Balance coinsIn(const zel::ZelCredits& credits) {
    return credits.getCredits(kCreditCoins).value_or(0);
}

void showAsBought(ProductCard& card, PurchaseListeners::Options options) {
    // A consumable product can be bought again, so its button stays.
    if (!card.product()->consumable()) {
        card.hideBuyButtons();
    }
    if (options.showCheckboxOnPurchase) {
        card.showCheckbox();
    }
}

} // namespace

PurchaseListeners::PurchaseListeners(const Services& services, ProductCardList& cards,
                                     CoinsHolder& coins, Options options) {
    const auto stopWaiting = [&dialogs = services.engine.dialogs()](const zel::Product&) {
        dialogs.setActivityIndicator(false);
    };
    // Holds the cards and the coin holder by reference, so both must outlast the subscriptions.
    const auto onBought = [&cards, &coins, &credits = services.library.credits(), options,
                           stopWaiting](const zel::Product& product) {
        for (ProductCard* card : cards.cells()) {
            // The test for null matters: a card without a product would equal a null one, and
            // showAsBought() would then dereference it. The loop does not stop at a match, so
            // several cards with the same product are all updated.
            if (product && card->product() == product) {
                showAsBought(*card, options);
            }
        }
        coins.setValue(coinsIn(credits));
        stopWaiting(product);
    };
    zel::ZelNotification& centre = services.library.notifications();
    observers_.push_back(
        centre.registerObserver(zel::kNotificationProductNotAvailable, stopWaiting));
    observers_.push_back(centre.registerObserver(zel::kNotificationDidBuy, onBought));
    observers_.push_back(centre.registerObserver(zel::kNotificationDidNotBuy, stopWaiting));
}

CoinsHolder& addBalance(engine::Group& parent, const Services& services) {
    return services.style.addCoinsHolder(parent, {.value = coinsIn(services.library.credits())});
}

} // namespace game
