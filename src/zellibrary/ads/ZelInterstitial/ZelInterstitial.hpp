#pragma once

#include "engine/core/Lifetime.hpp"
#include "zellibrary/ads/common/AdDocument.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace zel {

struct AdContext;

/// On the global channel: the player followed an interstitial.
struct ClickedInterstitialEvent {
    static constexpr std::string_view name = "clickedInterstitial";
};

/// On the global channel: the player closed an interstitial.
struct ClosedInterstitialEvent {
    static constexpr std::string_view name = "closedInterstitial";
};

/// Decides whether a screen gets a full-screen ad, which network is asked for it, and which next
/// when that one has none.
class ZelInterstitial {
public:
    /// Its settings serve every screen that has none of its own.
    static constexpr std::string_view kDefaultScreen = "defaultScreen";

    explicit ZelInterstitial(AdContext& context);

    /// There is nothing to configure yet.
    void setConfiguration() const;
    /// Throws, and registers nothing, when the network refuses the entry's parameters.
    void addNetwork(const NetworkEntry& entry);
    /// Starts preloading, so it comes after the networks.
    void addScreensInfo(const ScreensInfo& screens);

    /// Without a `network`, one of the screen's is picked by weight.
    void showInterstitial(std::string_view screenName = kDefaultScreen,
                          std::string_view network = {});
    /// Whether an ad that becomes ready from now on is displayed.
    void interstitialEnabled(bool enabled) const;

private:
    struct Network {
        std::shared_ptr<InterstitialNetwork> module;
        AdShare share;
    };

    const ScreenSettings& settingsOf(std::string_view screenName) const;
    const Network* find(std::string_view name) const;
    std::string pickByWeight(const ScreenSettings& settings) const;
    void complete(const std::string& screenName, const std::string& network, bool success);
    void backFill(const std::string& screenName, const std::string& failedNetwork);

    AdContext& context_;
    std::map<std::string, Network, std::less<>> networks_;
    ScreensInfo screens_;
    std::string pending_; ///< The network of the latest request, until it has answered.
    std::set<std::string> triedAsBackfill_;
    engine::Lifetime lifetime_;
};

} // namespace zel
