/*
 * Turns the promotions document into records, one for each entry that is an object. Fields are
 * read one by one, and one that is missing or misshapen leaves the default of `Promotion` in
 * place, so a bad field does not cost the whole offer.
 */
#include "zellibrary/online/Promotion.hpp"

#include "engine/core/Json.hpp"

#include <nlohmann/json.hpp>

namespace zel {
namespace {

using engine::asString;
using engine::Json;
using engine::member;

void readProduct(const Json& product, Promotion& promotion) {
    // A product that is no object can only be a name, of a product defined elsewhere.
    if (!product.is_object()) {
        promotion.productName = asString(product);
        return;
    }
    const auto name = asString(member(product, "name"));
    const auto definition = ProductDefinition::fromJson(product);
    // Both or neither: a name whose definition cannot be read is dropped too, so the offer does
    // not point to a product it failed to bring along.
    if (name && definition) {
        promotion.productName = name;
        promotion.productDefinition = definition;
    }
}

Promotion readPromotion(const std::string& key, const Json& entry) {
    Promotion promotion;
    const Json& id = member(entry, "id");
    // A numeric id of 7 becomes "7"; an entry without a usable id takes its key.
    promotion.id = id.is_number() ? engine::toJsonText(id) : asString(id).value_or(key);
    promotion.alertText = asString(member(entry, "alertText")).value_or("");
    readProduct(member(entry, "product"), promotion);
    promotion.limit = engine::asNumber(member(entry, "limit")).value_or(promotion.limit);
    promotion.acceptButton =
        asString(member(entry, "acceptButton")).value_or(promotion.acceptButton);
    promotion.refuseButton =
        asString(member(entry, "refuseButton")).value_or(promotion.refuseButton);
    promotion.active = engine::asBool(member(entry, "active")).value_or(promotion.active);
    return promotion;
}

} // namespace

std::map<std::string, Promotion, std::less<>> parsePromotions(std::string_view document) {
    // A document that cannot be parsed is treated as null and yields no promotions.
    const Json entries = engine::parseJson(document).value_or(nullptr);
    std::map<std::string, Promotion, std::less<>> promotions;
    for (const auto& [key, entry] : engine::asObject(entries).items()) {
        if (entry.is_object()) {
            promotions.emplace(key, readPromotion(key, entry));
        }
    }
    return promotions;
}

} // namespace zel
