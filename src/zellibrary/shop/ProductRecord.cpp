/*
 * Reads product definitions from JSON and answers questions about them from the player's balances.
 * Parsing accepts a definition as a whole or not at all. A record keeps no state of its own about
 * purchases: each answer is worked out from the current balances, so it changes as soon as they
 * do. `canBuyProductWithCredits` combines the ownership and the price checks.
 */
#include "zellibrary/shop/ProductRecord.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace zel {
namespace {

using CreditList = std::vector<CreditAmount>;

// The range check makes the later conversion to `Balance` exact, and it also rejects NaN, for
// which the comparisons are false.
bool isQuantity(double number) {
    return number >= 0 && number <= static_cast<double>(ZelCredits::kLimit) &&
           number == std::floor(number);
}

std::optional<CreditList> readCredits(const engine::Json& list) {
    if (!list.is_array()) {
        return std::nullopt;
    }
    CreditList credits;
    for (const engine::Json& entry : list) {
        const auto name = engine::asString(engine::member(entry, "name"));
        const auto quantity = engine::asNumber(engine::member(entry, "quantity"));
        if (!name || !quantity || !isQuantity(*quantity)) {
            // One bad entry rejects the whole list, so that a product is never sold with part of
            // its price or its contents missing.
            return std::nullopt;
        }
        credits.push_back({*name, static_cast<Balance>(*quantity)});
    }
    return credits;
}

// Takes the first entry of that name; further entries for the same credit are not added up.
std::optional<Balance> quantityIn(const CreditList& credits, std::string_view name) {
    const auto found = std::ranges::find(credits, name, &CreditAmount::name);
    return found == credits.end() ? std::nullopt : std::optional(found->quantity);
}

} // namespace

std::optional<ProductDefinition> ProductDefinition::fromJson(const engine::Json& value) {
    const engine::Json& price = engine::member(value, "chargeCredits");
    const engine::Json& consumable = engine::member(value, "consumable");
    auto gifts = readCredits(engine::member(value, "purchaseCredits"));
    auto charges = readCredits(price);
    // A null price means that the product is not sold for credits, while a price of any other
    // wrong shape rejects the definition. The purchased credits are required, though their list
    // may be empty.
    if (!gifts || !(charges || price.is_null()) ||
        !(consumable.is_boolean() || consumable.is_null())) {
        return std::nullopt;
    }
    return ProductDefinition{.purchaseCredits = std::move(*gifts),
                             .chargeCredits = std::move(charges),
                             .consumable = engine::asBool(consumable).value_or(false)};
}

ProductRecord::ProductRecord(const ZelCredits& credits, std::string name,
                             ProductDefinition definition)
    : credits_(credits), name_(std::move(name)), definition_(std::move(definition)) {}

bool ProductRecord::alreadyBoughtProduct() const {
    // Any balance other than 0 counts as holding the credit, whatever quantity the product gives,
    // and a credit without a balance counts as 0. A product that gives no credits counts as
    // bought, since the condition holds for an empty list.
    return !consumable() &&
           std::ranges::all_of(definition_.purchaseCredits, [this](const CreditAmount& gift) {
               return credits_.getCredits(gift.name).value_or(0) != 0;
           });
}

bool ProductRecord::hasEnoughChargedCredits() const {
    if (!definition_.chargeCredits) {
        return false;
    }
    // A credit that is listed twice must cover both entries.
    std::map<std::string_view, Balance> owed;
    // `owed` starts at 0 for each name and adds up as the list is read: with a balance of 10 and
    // two charges of 6, the first passes and the second fails at 12. An empty price list is always
    // covered.
    return std::ranges::all_of(*definition_.chargeCredits, [&](const CreditAmount& charge) {
        const auto balance = credits_.getCredits(charge.name);
        // A charge in a credit that has no balance fails, even if its quantity is 0.
        return balance && *balance >= (owed[charge.name] += charge.quantity);
    });
}

bool ProductRecord::canBuyProductWithCredits() const {
    return !alreadyBoughtProduct() && hasEnoughChargedCredits();
}

std::optional<Balance> ProductRecord::quantityChargeCredit(std::string_view creditName) const {
    return definition_.chargeCredits ? quantityIn(*definition_.chargeCredits, creditName)
                                     : std::nullopt;
}

Balance ProductRecord::chargedCreditsOfType(std::string_view creditName) const {
    return quantityChargeCredit(creditName).value_or(0);
}

Balance ProductRecord::purchasedCreditsOfType(std::string_view creditName) const {
    return quantityIn(definition_.purchaseCredits, creditName).value_or(0);
}

} // namespace zel
