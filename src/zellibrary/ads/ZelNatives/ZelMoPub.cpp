/*
 * Serves banners and interstitials through one native extension, whose loaded callback reports
 * both kinds and is sorted by `kind` to the stored callback of the latest request. `init` settles
 * which pair of identifiers this device uses, so it has to run before any request.
 */
#include "zellibrary/ads/ZelNatives/ZelMoPub.hpp"

#include "engine/core/Error.hpp"
#include "zellibrary/ads/common/Callbacks.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <functional>

namespace zel {

void ZelMoPub::init(const engine::Json& networkParams, InterstitialListeners /*listeners*/) {
    const Fields params(networkParams, kNetworkParams);
    const Identifiers phone{params.identifier("phoneBannerId"),
                            params.identifier("phoneInterstitialId")};
    const Identifiers tablet{params.identifier("tabletBannerId"),
                             params.identifier("tabletInterstitialId")};
    const bool autorefresh = params.flag("autorefresh").value_or(false);
    // Nothing is stored until this check has passed, so a throw leaves the object as it was. It
    // runs without the extension too.
    engine::ensure(
        phone.banner || phone.interstitial || tablet.banner || tablet.interstitial,
        "ZelAds :: Error :: ZelMoPub requires at least one bannerId or one interstitialId");
    if (!extension_) {
        return;
    }
    // The check above accepts an identifier of either device class, but only this pair is kept: a
    // tablet given only phone identifiers has every request answered with failure.
    const Identifiers& given = screen_.isTablet() ? tablet : phone;
    ids_.banner = given.banner;
    if (given.interstitial) {
        ids_.interstitial = given.interstitial;
        extension_->init(*given.interstitial);
    }
    // The flag is read when the extension asks, so a later `adsEnabled` takes effect without
    // registering again.
    extension_->registerShouldShowCallback(lifetime_.guard([this] { return isEnabled_; }));
    extension_->registerAdsLoadedCallback(
        lifetime_.guard(std::bind_front(&ZelMoPub::onLoaded, this)));
    extension_->setAutorefresh(autorefresh);
}

void ZelMoPub::showBanner(const BannerPlace& place, BannerDone done) {
    if (!extension_) {
        return;
    }
    // An empty callback leaves the earlier one in force.
    if (done) {
        bannerDone_ = std::move(done);
    }
    if (!ids_.banner) {
        onLoaded(false, ZelNMoPub::AdKind::Banner);
        return;
    }
    // The position depends on the size, because the anchor is a fraction of it; both must describe
    // the same banner.
    const bool isPhone = !screen_.isTablet();
    const engine::Vec2 position =
        screen_.nativePosition(place, isPhone ? kBannerSize : screen_.largeBannerSize());
    extension_->showBanner(position.x, position.y, *ids_.banner, isPhone);
}

void ZelMoPub::hideBanner() {
    if (extension_) {
        extension_->hideBanner();
    }
}

void ZelMoPub::showInterstitial(std::string_view /*screenName*/, Done done) {
    interstitialDone_ = std::move(done);
    // An identifier implies an extension, since `init` returns before storing any without one.
    if (ids_.interstitial) {
        extension_->showInterstitial();
    } else if (extension_) {
        onLoaded(false, ZelNMoPub::AdKind::Interstitial);
    }
}

void ZelMoPub::cacheScreen(std::string_view /*screenName*/) {
    if (ids_.interstitial) {
        extension_->cacheInterstitial();
    }
}

void ZelMoPub::onLoaded(bool success, ZelNMoPub::AdKind kind) const {
    if (kind == ZelNMoPub::AdKind::Banner) {
        callIfSet(bannerDone_, success, networks::kMoPub.name);
    } else {
        callIfSet(interstitialDone_, success);
    }
}

} // namespace zel
