/*
 * Runs banners and interstitials on the RevMob client, which `init` must start first. An
 * interstitial is either the preloaded ad, shown at once, or a new one, shown when it arrives;
 * each way has its own event handler, and both pass clicks and closes to the listeners. Once
 * `cacheScreen` has begun preloading, a click or close of a preloaded ad loads the next.
 */
#include "zellibrary/ads/ZelNatives/ZelRevMob.hpp"

#include "zellibrary/ads/common/Callbacks.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"
#include "zellibrary/media/ZelDevices.hpp"

#include <utility>

namespace zel {

ZelRevMob::ZelRevMob(std::shared_ptr<RevMobClient> client, const Platform& platform)
    : client_(std::move(client)), platformName_(platform.android ? "Android" : "iPhone OS") {}

void ZelRevMob::init(const engine::Json& networkParams, InterstitialListeners listeners) {
    if (!isStarted_) {
        start(networkParams);
    }
    // Comes after `start`, so parameters that make it throw leave the old listeners in place.
    listeners_ = std::move(listeners);
}

void ZelRevMob::showBanner(const BannerPlace& place, BannerDone done) {
    // This listener owns its `done` and never touches the object, so it goes without the lifetime
    // guard that fullscreen ads get.
    banner_ = client_->createBanner(
        place.box().center(), kBannerSize, [done = std::move(done)](Event event) {
            if (event == Event::Received || event == Event::NotReceived) {
                callIfSet(done, event == Event::Received, networks::kRevMob.name);
            }
        });
}

void ZelRevMob::hideBanner() {
    if (banner_) {
        client_->releaseBanner(*banner_);
    }
}

void ZelRevMob::showInterstitial(std::string_view screenName, Done done) {
    done_ = std::move(done);
    // While ads are disabled a ready preload is left for later, and a new ad is requested instead.
    if (preloaded_ && isEnabled_) {
        adInUse_ = preloaded_;
        client_->showFullscreen(*adInUse_);
    } else {
        // The assignment is complete before any event comes, so `onRequestedAdEvent` finds this
        // ad's number in `adInUse_`.
        adInUse_ = createFullscreen(screenName, &ZelRevMob::onRequestedAdEvent);
    }
}

void ZelRevMob::cacheScreen(std::string_view screenName) {
    if (!preloadScreen_) {
        preloadScreen_ = screenName;
        preload();
    }
}

void ZelRevMob::start(const engine::Json& networkParams) {
    const Fields params(networkParams, kNetworkParams);
    const std::string applicationId = params.identifier("applicationId").value_or("");
    const bool testMode = params.flag("testMode").value_or(false);
    for (const auto& [screenName, id] : params.table("locationsIDs")) {
        placements_[screenName] = {{platformName_, id}};
    }
    client_->start({{platformName_, applicationId}});
    if (testMode) {
        client_->setTestingWithAds();
    }
    // Set last, so an `init` that threw on its parameters can be tried again.
    isStarted_ = true;
}

ZelRevMob::Ad ZelRevMob::createFullscreen(std::string_view screenName,
                                          void (ZelRevMob::*onEvent)(Event)) {
    // The object's own state is updated before the listeners hear of the event. In the other
    // order, a listener that requested a new ad on closing would have its `adInUse_` reset
    // straight afterwards.
    const auto listener = [this, onEvent](Event event) {
        (this->*onEvent)(event);
        forward(event);
    };
    const auto placement = placements_.find(screenName);
    return client_->createFullscreen(
        lifetime_.guard(listener),
        placement == placements_.end() ? std::nullopt : std::optional(placement->second));
}

void ZelRevMob::preload() {
    // Until the new ad arrives, `showInterstitial` must not find the spent one. The new number
    // waits in `latestPreload_` and moves to `preloaded_` on arrival.
    preloaded_.reset();
    latestPreload_ = createFullscreen(*preloadScreen_, &ZelRevMob::onPreloadedAdEvent);
}

void ZelRevMob::onRequestedAdEvent(Event event) {
    switch (event) {
    case Event::Received:
        // `done` runs before the flag is read, so an `adsEnabled(false)` made inside it still
        // stops the display.
        callIfSet(done_, true);
        if (isEnabled_ && adInUse_) {
            client_->showFullscreen(*adInUse_);
        }
        break;
    case Event::NotReceived: callIfSet(done_, false); break;
    case Event::Displayed: break;
    case Event::Clicked:
    case Event::Closed: adInUse_.reset(); break;
    }
}

void ZelRevMob::onPreloadedAdEvent(Event event) {
    switch (event) {
    case Event::Received: preloaded_ = latestPreload_; break;
    case Event::NotReceived: preloaded_.reset(); break;
    // A preloaded ad arrives before anyone asks for it, so success is reported when it is
    // displayed.
    case Event::Displayed: callIfSet(done_, true); break;
    case Event::Clicked:
    case Event::Closed: preload(); break;
    }
}

void ZelRevMob::forward(Event event) const {
    if (event == Event::Clicked) {
        callIfSet(listeners_.onClicked);
    } else if (event == Event::Closed) {
        callIfSet(listeners_.onClosed);
    }
}

} // namespace zel
