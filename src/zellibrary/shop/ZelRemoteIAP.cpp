/*
 * Sends one request at construction and merges the answer into the catalogue when it arrives.
 */
#include "zellibrary/shop/ZelRemoteIAP.hpp"

#include "engine/core/Json.hpp"
#include "engine/net/HttpClient.hpp"
#include "zellibrary/shop/ZelProducts.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace zel {
namespace {

void merge(ZelProducts& products, const engine::HttpResponse& answer) {
    const auto document = answer.succeeded() ? engine::parseJson(answer.body) : std::nullopt;
    if (!document) {
        return;
    }
    for (const auto& [name, value] : engine::asObject(*document).items()) {
        // Each entry is judged alone, so a bad one does not hold back the rest. A sound one
        // replaces the product of the same name.
        if (auto definition = ProductDefinition::fromJson(value)) {
            products.addNewProduct(products.addProductFunctions(name, std::move(*definition)));
        }
    }
}

} // namespace

ZelRemoteIAP::ZelRemoteIAP(engine::HttpClient& http, ZelProducts& products,
                           const std::optional<Config>& config) {
    if (config) {
        // The callback refers to `products`, which must still exist when the answer comes.
        request_ = http.request({.url = config->url},
                                [&products](const auto& answer) { merge(products, answer); });
    }
}

} // namespace zel
