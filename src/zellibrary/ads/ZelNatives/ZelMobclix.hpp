/*
 * Offers a banner-only network over a native extension, keeping its own copy of the screen's
 * measurements for placing banners.
 */
#pragma once

#include "engine/core/Lifetime.hpp"
#include "zellibrary/ads/ZelNatives/Extensions.hpp"
#include "zellibrary/ads/ZelNatives/NativeScreen.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zel {

class ZelMobclix : public BannerNetwork {
public:
    /// Without the extension it stays silent.
    ZelMobclix(std::shared_ptr<ZelNMobclix> extension, const NativeScreen& screen)
        : extension_(std::move(extension)), screen_(screen) {}

    void init(const engine::Json& networkParams, InterstitialListeners listeners) override;
    void showBanner(const BannerPlace& place, BannerDone done) override;
    void hideBanner() override;

private:
    // In content units. It depends on `sizeName_`, so it is settled only after `init`.
    engine::Size bannerSize() const;

    std::shared_ptr<ZelNMobclix> extension_;
    NativeScreen screen_;
    std::optional<std::string> sizeName_; ///< Only on a tablet.
    // Outlives a request: one made with an empty callback still reports here.
    BannerDone done_;
    // Declared last, so it is destroyed before the members that guarded callbacks use.
    engine::Lifetime lifetime_;
};

} // namespace zel
