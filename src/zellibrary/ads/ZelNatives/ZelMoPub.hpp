#pragma once

#include "engine/core/Lifetime.hpp"
#include "zellibrary/ads/ZelNatives/Extensions.hpp"
#include "zellibrary/ads/ZelNatives/NativeScreen.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zel {

/// Banners and interstitials, with one identifier each for phones and for tablets. A request
/// without its identifier fails within the call. Its interstitials report no click and no close.
class ZelMoPub : public BannerNetwork, public InterstitialNetwork {
public:
    /// Without the extension it stays silent, and only checks its parameters.
    ZelMoPub(std::shared_ptr<ZelNMoPub> extension, const NativeScreen& screen)
        : extension_(std::move(extension)), screen_(screen) {}

    void init(const engine::Json& networkParams, InterstitialListeners listeners) override;

    void showBanner(const BannerPlace& place, BannerDone done) override;
    void hideBanner() override;

    void showInterstitial(std::string_view screenName, Done done) override;
    void adsEnabled(bool enabled) override { isEnabled_ = enabled; }
    void cacheScreen(std::string_view screenName) override;

private:
    struct Identifiers {
        std::optional<std::string> banner;
        std::optional<std::string> interstitial;
    };

    void onLoaded(bool success, ZelNMoPub::AdKind kind) const;

    std::shared_ptr<ZelNMoPub> extension_;
    NativeScreen screen_;
    Identifiers ids_; ///< For this kind of device; none without the extension.
    bool isEnabled_ = false;
    BannerDone bannerDone_;
    Done interstitialDone_;
    engine::Lifetime lifetime_;
};

} // namespace zel
