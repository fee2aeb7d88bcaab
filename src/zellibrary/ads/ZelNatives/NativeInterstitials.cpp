/*
 * Adapts a native ad extension to the interstitial interface, with the differences between
 * networks held in dialect_. init checks the parameters and registers the callbacks; a show then
 * leaves its Done in done_, which the extension's loaded callback calls. Without an extension,
 * init still checks the parameters, while showing and preloading do nothing.
 */
#include "zellibrary/ads/ZelNatives/NativeInterstitials.hpp"

#include "engine/core/Ascii.hpp"
#include "engine/core/Error.hpp"
#include "zellibrary/ads/common/Callbacks.hpp"
#include "zellibrary/ads/common/Fields.hpp"

namespace zel {

void NativeInterstitials::init(const engine::Json& networkParams, InterstitialListeners listeners) {
    const Fields params(networkParams, kNetworkParams);
    const auto key = params.identifier(dialect_.keyParam);
    const auto secret = params.identifier(dialect_.secretParam);
    engine::ensure(key && secret, dialect_.missingInfoError);
    if (!extension_) {
        return;
    }
    extension_->init(*key, *secret);
    extension_->registerShouldShowCallback(lifetime_.guard([this] { return isEnabled_; }));
    extension_->registerAdsLoadedCallback(
        lifetime_.guard([this](bool success) { callIfSet(done_, success); }));
    // Calling an empty function would throw, and the extension gets these directly, without the
    // callIfSet that covers done_.
    if (listeners.onClicked) {
        extension_->registerDidClickCallback(std::move(listeners.onClicked));
    }
    if (listeners.onClosed) {
        extension_->registerDidCloseCallback(std::move(listeners.onClosed));
    }
}

void NativeInterstitials::showInterstitial(std::string_view screenName, Done done) {
    if (extension_) {
        // Set before the call, so that an answer within it finds the right Done. There is one
        // slot: a second show replaces the Done of the first.
        done_ = std::move(done);
        extension_->showInterstitial(locationOf(screenName));
    }
}

void NativeInterstitials::cacheScreen(std::string_view screenName) {
    if (extension_) {
        extension_->cacheInterstitial(locationOf(screenName));
    }
}

// Shows and preloads both come through here, so they name a place alike: "MainMenu" becomes
// "mainmenu" where the dialect asks for lower case.
std::string NativeInterstitials::locationOf(std::string_view screenName) const {
    return dialect_.hasLowerCaseLocations ? engine::ascii::toLower(screenName)
                                          : std::string(screenName);
}

// The base is initialized first and takes a copy; moving there would leave chartboost_ empty.
ZelChartboost::ZelChartboost(std::shared_ptr<ZelNChartboost> extension)
    : NativeInterstitials(extension, {.keyParam = "appId",
                                      .secretParam = "appSignature",
                                      .missingInfoError = "ZelChartboost - missing app info"}),
      chartboost_(std::move(extension)) {}

void ZelChartboost::showMoreGames() {
    if (chartboost_) {
        chartboost_->showMoreGames();
    }
}

ZelPlayhaven::ZelPlayhaven(std::shared_ptr<ZelNPlayhaven> extension)
    : NativeInterstitials(std::move(extension),
                          {.keyParam = "appToken",
                           .secretParam = "appSecret",
                           .missingInfoError = "ZelPlayhaven - missing app info",
                           .hasLowerCaseLocations = true}) {}

} // namespace zel
