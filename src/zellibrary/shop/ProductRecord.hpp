#pragma once

#include "engine/core/Json.hpp"
#include "zellibrary/storage/ZelCredits.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

struct ProductDefinition {
    /// What a purchase gives.
    std::vector<CreditAmount> purchaseCredits;
    /// The price; absent when the product is not sold for credits.
    std::optional<std::vector<CreditAmount>> chargeCredits;
    /// Whether it can be bought again and again.
    bool consumable = false;

    /// From a downloaded document. Nothing for a value of the wrong shape, or with a quantity that
    /// is not a whole number from 0 up.
    static std::optional<ProductDefinition> fromJson(const engine::Json& value);
};

/// A product, and what the player's balances say about it: owning it is holding its credits.
class ProductRecord {
public:
    ProductRecord(const ZelCredits& credits, std::string name, ProductDefinition definition);

    const std::string& name() const { return name_; }
    const ProductDefinition& definition() const { return definition_; }
    bool consumable() const { return definition_.consumable; }

    /// Never for a consumable product.
    bool alreadyBoughtProduct() const;
    bool productIsCreditPurchaseable() const { return definition_.chargeCredits.has_value(); }
    /// False for a product without a price.
    bool hasEnoughChargedCredits() const;
    bool canBuyProductWithCredits() const;

    /// Nothing for a credit that is not charged.
    std::optional<Balance> quantityChargeCredit(std::string_view creditName) const;
    /// Both give 0 for a credit that is not listed.
    Balance chargedCreditsOfType(std::string_view creditName) const;
    Balance purchasedCreditsOfType(std::string_view creditName) const;

private:
    const ZelCredits& credits_;
    std::string name_;
    ProductDefinition definition_;
};

/// Records are shared, and compared by identity. Null stands for no product.
using Product = std::shared_ptr<const ProductRecord>;

} // namespace zel
