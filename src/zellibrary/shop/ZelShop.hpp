#pragma once

#include "engine/core/Lifetime.hpp"
#include "zellibrary/core/ZelNotification.hpp"
#include "zellibrary/shop/ProductRecord.hpp"

#include <string>

namespace engine {
class Analytics;
class Dialogs;
} // namespace engine

namespace zel {

inline constexpr Notification<Product> kNotificationDidBuy{"ShopNotificationDidBuy"};
inline constexpr Notification<Product> kNotificationDidNotBuy{"ShopNotificationDidNotBuy"};
inline constexpr Notification<Product> kNotificationProductNotAvailable{
    "ShopNotificationProductNotAvailable"};

/// Sells products for credits.
class ZelShop {
public:
    ZelShop(ZelCredits& credits, ZelNotification& notifications, engine::Dialogs& dialogs,
            engine::Analytics& analytics);

    /// Takes the price and gives the product in one write, or tells the player why not. It hides
    /// the activity indicator and answers with one notification before it returns; only for a null
    /// product does the answer wait until the alert is closed.
    void buy(const Product& product);

    /// Gives the product without charging, notifying or logging.
    void unlockProduct(const ProductRecord& product);

private:
    void reportMissingProduct();
    void refuse(const Product& product, std::string title, std::string message);
    void finish(Notification<Product> outcome, const Product& product);

    ZelCredits& credits_;
    ZelNotification& notifications_;
    engine::Dialogs& dialogs_;
    engine::Analytics& analytics_;
    engine::Lifetime lifetime_;
};

} // namespace zel
