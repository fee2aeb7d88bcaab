/*
 * Keeps shared product records by name. The configured definitions pass through the same two steps
 * as later additions: a definition becomes a record, and the record enters the map.
 */
#include "zellibrary/shop/ZelProducts.hpp"

#include "zellibrary/core/Diagnostics.hpp"

#include <memory>
#include <utility>

namespace zel {

ZelProducts::ZelProducts(const ZelCredits& credits, const std::optional<Config>& config)
    : credits_(credits), hasCatalogue_(config.has_value()) {
    for (const auto& [name, definition] : config.value_or(Config{})) {
        addNewProduct(addProductFunctions(name, definition));
    }
}

Product ZelProducts::getProduct(std::string_view name) const {
    // The flag is set only at construction, so products that are added later do not make up for a
    // missing configuration.
    if (!hasCatalogue_) {
        fail("ZelProduct", "getProduct", "configZelProducts not found!");
    }
    const auto found = products_.find(name);
    return found == products_.end() ? nullptr : found->second;
}

Product ZelProducts::addProductFunctions(std::string name, ProductDefinition definition) const {
    // The record refers to the credits, which must outlive everyone who holds it.
    return std::make_shared<const ProductRecord>(credits_, std::move(name), std::move(definition));
}

void ZelProducts::addNewProduct(const Product& product) {
    products_[product->name()] = product;
}

} // namespace zel
