/*
 * Carries out purchases that are paid in credits. `buy` tests the reasons for refusal one after
 * another, and the exchange of credits is the last of them. Both outcomes for an existing product
 * end in `finish`, which sends the notification; a null product takes a separate path through its
 * alert.
 */
#include "zellibrary/shop/ZelShop.hpp"

#include "engine/device/Analytics.hpp"
#include "engine/device/Dialogs.hpp"

#include <utility>

namespace zel {
namespace {

constexpr const char* kUnavailableTitle = "Error";
constexpr const char* kUnavailableMessage = "Product not available";

} // namespace

ZelShop::ZelShop(ZelCredits& credits, ZelNotification& notifications, engine::Dialogs& dialogs,
                 engine::Analytics& analytics)
    : credits_(credits), notifications_(notifications), dialogs_(dialogs), analytics_(analytics) {}

void ZelShop::buy(const Product& product) {
    if (!product) {
        reportMissingProduct();
    } else if (product->alreadyBoughtProduct()) {
        // Ownership is tested before the balance, so an owner who is short of credits still reads
        // the fitting message.
        refuse(product, "Attention", "You already bought this item.");
    } else if (!product->hasEnoughChargedCredits()) {
        // This also catches a product without a price, so `chargeCredits` can be dereferenced in
        // the next condition.
        refuse(product, "Oops!", "Not enough credits to make purchase.");
    } else if (const ProductDefinition& terms = product->definition();
               !credits_.exchange(*terms.chargeCredits, terms.purchaseCredits)) {
        // The exchange can still fail after the checks. The player reads the same text as for a
        // missing product, but listeners get `kNotificationDidNotBuy`.
        refuse(product, kUnavailableTitle, kUnavailableMessage);
    } else {
        analytics_.logEvent("shopFakeMoneyPurchased-" + product->name());
        finish(kNotificationDidBuy, product);
    }
}

void ZelShop::unlockProduct(const ProductRecord& product) {
    // There is no test for ownership, so a second call adds the credits again.
    for (const auto& [name, quantity] : product.definition().purchaseCredits) {
        credits_.addCredits(name, quantity);
    }
}

void ZelShop::reportMissingProduct() {
    dialogs_.setActivityIndicator(false);
    // The callback uses `this` and runs only after the alert is closed, so it is guarded by the
    // shop's lifetime.
    dialogs_.showAlert({.title = kUnavailableTitle,
                        .message = kUnavailableMessage,
                        .buttons = {"OK"},
                        .onAnswer = lifetime_.guard([this](int /*button*/) {
                            notifications_.notify(kNotificationProductNotAvailable, nullptr);
                        })});
}

void ZelShop::refuse(const Product& product, std::string title, std::string message) {
    dialogs_.showAlert(
        {.title = std::move(title), .message = std::move(message), .buttons = {"OK"}});
    // Does not wait for the player to close the alert.
    finish(kNotificationDidNotBuy, product);
}

void ZelShop::finish(Notification<Product> outcome, const Product& product) {
    dialogs_.setActivityIndicator(false);
    notifications_.notify(outcome, product);
}

} // namespace zel
