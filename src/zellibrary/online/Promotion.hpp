#pragma once

#include "zellibrary/shop/ProductRecord.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

/// A special offer, as the promotions document has it.
struct Promotion {
    std::string id; ///< What its showings are counted under; without one of its own, its key.
    std::string alertText;
    std::optional<std::string> productName;
    /// Where the offer brings its product along.
    std::optional<ProductDefinition> productDefinition;
    double limit = 1; ///< How often it may be shown; a negative one is no limit.
    std::string acceptButton = "Yes!";
    std::string refuseButton = "No, thanks.";
    bool active = true;
};

/// By their keys. An entry that is no object is left out, and a field of the wrong shape is absent.
std::map<std::string, Promotion, std::less<>> parsePromotions(std::string_view document);

} // namespace zel
