/*
 * Shows banners through a native extension. `init` chooses a size name that goes to the extension
 * and later decides how large a box `showBanner` assumes when it works out the position. Results
 * arrive through the one callback registered in `init`, which passes them to the stored `done_`.
 */
#include "zellibrary/ads/ZelNatives/ZelMobclix.hpp"

#include "zellibrary/ads/common/Callbacks.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

namespace zel {
namespace {

/// Upright: 234 wide and 468 high.
constexpr engine::Size kIpadBannerPixels{234, 468};

} // namespace

void ZelMobclix::init(const engine::Json& networkParams, InterstitialListeners /*listeners*/) {
    const Fields params(networkParams, kNetworkParams);
    const std::string applicationId = params.identifier("applicationId").value_or("");
    const auto ipadSize = params.text("ipadBannerSize");
    const auto tabletSize = params.text("tabletBannerSize");
    const bool autorefresh = params.flag("autorefresh").value_or(false);
    if (!extension_) {
        return;
    }
    if (screen_.isTablet()) {
        // The iPad's name wins on any tablet, Android included. With neither given the name stays
        // empty, as on a phone.
        sizeName_ = ipadSize ? ipadSize : tabletSize;
    }
    extension_->init(applicationId, sizeName_);
    extension_->registerAdsLoadedCallback(lifetime_.guard(
        [this](bool success) { callIfSet(done_, success, networks::kMobclix.name); }));
    extension_->setAutorefresh(autorefresh);
}

void ZelMobclix::showBanner(const BannerPlace& place, BannerDone done) {
    if (done) {
        done_ = std::move(done);
    }
    if (extension_) {
        const engine::Vec2 position = screen_.nativePosition(place, bannerSize());
        extension_->showBanner(position.x, position.y);
    }
}

void ZelMobclix::hideBanner() {
    if (extension_) {
        extension_->hideBanner();
    }
}

engine::Size ZelMobclix::bannerSize() const {
    // An empty name equals no text, so it falls through. The width matters for the anchor: with
    // `dx` 0.5, a 320-unit banner starts 160 units left of its position.
    if (sizeName_ == "largeBanner") {
        return screen_.largeBannerSize();
    }
    return screen_.isIpad() ? screen_.toContentUnits(kIpadBannerPixels) : kBannerSize;
}

} // namespace zel
