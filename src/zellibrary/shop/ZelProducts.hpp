#pragma once

#include "zellibrary/shop/ProductRecord.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

/// The catalogue of what can be bought for credits.
class ZelProducts {
public:
    using Config = std::map<std::string, ProductDefinition, std::less<>>;

    ZelProducts(const ZelCredits& credits, const std::optional<Config>& config);

    /// The same record for one name until that is replaced; null for an unknown name. Throws when
    /// there is no catalogue.
    Product getProduct(std::string_view name) const;

    /// Makes a working record of a definition, without adding it to the catalogue.
    Product addProductFunctions(std::string name, ProductDefinition definition) const;
    /// Replaces a product of the same name; whoever holds the old record can go on using it.
    void addNewProduct(const Product& product);

private:
    const ZelCredits& credits_;
    bool hasCatalogue_;
    std::map<std::string, Product, std::less<>> products_;
};

using ZelProductManager = ZelProducts;

} // namespace zel
