#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Handle.hpp"
#include "zellibrary/ads/common/AdEndpoints.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"
#include "zellibrary/core/BaseConfig.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

namespace zel {

class ZelBanner;
class ZelCredits;
class ZelInterstitial;
struct AdContext;
struct AdDocument;
struct NetworkEntry;

/// A game's one way to advertising. It downloads the ad configuration and hands it to the
/// mediators. Whatever goes wrong ends in no ad being shown, never in an error.
class ZelAds {
public:
    struct Config {
        /// The ad configuration of each store's build; an empty address stands for a host that
        /// is not set.
        std::optional<std::string> urliOS;
        std::optional<std::string> urlAndroid;
        std::optional<std::string> urlAmazon;
        /// What sets that host, for the warning when it is not set.
        std::string hostSetting;
        /// A balance of this credit above 0 switches banners and interstitials off.
        std::optional<std::string> noAdsCredit;
        /// The page of `showFullWebView`.
        std::string fullWebViewUrl;
        AdEndpoints endpoints;
    };

    static constexpr BannerAnchor topLeft{0, 0};
    static constexpr BannerAnchor topCenter{0.5, 0};
    static constexpr BannerAnchor topRight{1, 0};
    static constexpr BannerAnchor centerLeft{0, 0.5};
    static constexpr BannerAnchor center{0.5, 0.5};
    static constexpr BannerAnchor centerRight{1, 0.5};
    static constexpr BannerAnchor bottomLeft{0, 1};
    static constexpr BannerAnchor bottomCenter{0.5, 1};
    static constexpr BannerAnchor bottomRight{1, 1};

    /// Calls `init`.
    ZelAds(AdContext& context, const ZelCredits& credits, ZelStore store,
           std::optional<Config> config);
    ~ZelAds();

    /// Asks for the ad configuration. Until that has arrived there is no network to show anything.
    /// Without a host it asks nothing, and says which setting is missing.
    void init();

    bool hasNoAdsCredits() const;

    /// Whether the game wants the banner, not whether one is on screen.
    bool showingBanner() const { return showingBanner_; }
    /// Does nothing while the banner is wanted already, and ignores the no-ads credit.
    void showBanner();
    /// Asks for a banner even when one is wanted already.
    void showBannerIfNoCredits();
    void hideBanner();
    /// A wanted banner is replaced by a new one there.
    void setBannerPosition(double x, double y);
    void setBannerAnchorPoint(BannerAnchor anchor);

    /// Hides the banner for good, and ignores the no-ads credit.
    void showInterstitial(std::string_view screenName);
    void showInterstitialIfNoCredits(std::string_view screenName);
    /// An interstitial that is still loading is not displayed when it arrives.
    void ignorePendingInterstitial();

    bool hasMoreGamesNetwork() const;
    void showMoreGames();

    /// Fetches the configured page and shows it in `frame`, unless `hideFull` comes first.
    void showFullWebView(const engine::Bounds& frame);
    void hideFull();

    ZelBanner& banner();
    ZelInterstitial& interstitial();

private:
    struct Mediators;

    bool mayAdvertise() const { return config_ && !hasNoAdsCredits(); }
    void onDocument(const engine::HttpResponse& response);
    void apply(const AdDocument& document);
    void addNetwork(const NetworkEntry& entry);
    void reportPassedOver(std::string_view problem) const;

    AdContext& context_;
    const ZelCredits& credits_;
    ZelStore store_;
    std::optional<Config> config_;
    std::unique_ptr<Mediators> mediators_;
    bool showingBanner_ = false;
    engine::Subscription download_;
};

} // namespace zel
