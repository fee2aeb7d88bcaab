/*
 * Answers ad requests from a configured list, going round it one ad per request from a starting
 * place that init draws by weight.
 */
#include "zellibrary/ads/ZelAdmediator/HouseAdsAdapter.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/Random.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace zel {

void HouseAdsAdapter::init(const engine::Json& networkParams) {
    std::vector<HouseAd> ads;
    for (const engine::Json& item : listOf(networkParams, kNetworkParams)) {
        const Fields fields(item, "house ad");
        ads.push_back({.image = fields.requiredText("image"),
                       .target = fields.requiredText("target"),
                       .weight = fields.weight("weight").value_or(0)});
    }
    // The list must be in place before drawFirst, which reads ads_. Filling a local list first
    // keeps the old one when an item throws.
    ads_ = std::move(ads);
    next_ = drawFirst();
}

void HouseAdsAdapter::requestAd() {
    AdResponseEvent answer{.available = !ads_.empty(),
                           .source = std::string(networks::kHouseAds.name)};
    if (answer.available) {
        answer.imageUrl = ads_[next_].image;
        answer.adUrl = ads_[next_].target;
        next_ = (next_ + 1) % ads_.size();
    }
    ui_.events.dispatch(answer);
}

// Takes weights off the draw until nothing is left: with weights 30 and 70, a draw of 45 leaves
// 15, then -55, and picks index 1. A draw above the sum of the weights falls back to 0, as does an
// empty list.
std::size_t HouseAdsAdapter::drawFirst() const {
    constexpr int kAll = 100;
    int left = ui_.random.between(0, kAll);
    for (std::size_t i = 0; i < ads_.size(); ++i) {
        left -= ads_[i].weight;
        if (left <= 0) {
            return i;
        }
    }
    return 0;
}

} // namespace zel
