#pragma once

#include "engine/core/Lifetime.hpp"
#include "zellibrary/ads/ZelNatives/RevMobClient.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

struct Platform;

/// Banners and interstitials through the RevMob client package.
class ZelRevMob : public BannerNetwork, public InterstitialNetwork {
public:
    ZelRevMob(std::shared_ptr<RevMobClient> client, const Platform& platform);

    /// Only the first call starts the package; every call replaces the listeners.
    void init(const engine::Json& networkParams, InterstitialListeners listeners) override;

    void showBanner(const BannerPlace& place, BannerDone done) override;
    void hideBanner() override;

    void showInterstitial(std::string_view screenName, Done done) override;
    void adsEnabled(bool enabled) override { isEnabled_ = enabled; }
    /// Only the first call counts: that screen's placement feeds the preloaded ad of every screen.
    void cacheScreen(std::string_view screenName) override;

private:
    using Ad = RevMobClient::Ad;
    using Event = RevMobClient::Event;

    void start(const engine::Json& networkParams);
    Ad createFullscreen(std::string_view screenName, void (ZelRevMob::*onEvent)(Event));
    void preload();
    void onRequestedAdEvent(Event event);
    void onPreloadedAdEvent(Event event);
    void forward(Event event) const;

    std::shared_ptr<RevMobClient> client_;
    std::string platformName_;
    bool isStarted_ = false;
    bool isEnabled_ = false;
    std::map<std::string, RevMobClient::PlatformIds, std::less<>> placements_;
    InterstitialListeners listeners_;
    Done done_;

    std::optional<Ad> banner_;
    std::optional<Ad> adInUse_;
    std::optional<std::string> preloadScreen_;
    std::optional<Ad> latestPreload_;
    std::optional<Ad> preloaded_; ///< It has arrived, and has not been clicked or closed.
    engine::Lifetime lifetime_;
};

} // namespace zel
