/*
 * Runs a cycle around one slot: draw a network, send the request, wait for an answer or the
 * time-out, then rotate or back-fill. Native networks report through a callback, while adapters
 * answer by an AdResponseEvent whose page is shown in the popup; both paths meet in complete. A
 * set request_ marks the slot as busy, and deferred_ holds the network to ask next when a banner
 * is wanted meanwhile.
 */
#include "zellibrary/ads/ZelAds/ZelBanner.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/ads/ZelAdmediator/BannerAdapter.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/NetworkPick.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"
#include "zellibrary/time/ZelTimer.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace zel {
namespace {

constexpr std::array kBannerNetworks{networks::kMobclix, networks::kMoPub, networks::kRevMob};
constexpr std::array kAdapters{networks::kInneractive, networks::kTapit, networks::kCustomHtml,
                               networks::kHouseAds, networks::kInMobi};

} // namespace

ZelBanner::ZelBanner(AdContext& context)
    : context_(context),
      adMediator_(context.ui.platform, context.ui.display.screen().pixelsPerUnit),
      popup_(context, "webview.html") {}

void ZelBanner::addNetwork(const NetworkEntry& entry) {
    if (!entry.enabled) {
        return;
    }
    Network network{.banners = loadNetwork<BannerNetwork>(context_, kBannerNetworks, entry.name),
                    .adapter = loadNetwork<BannerAdapter>(context_, kAdapters, entry.name),
                    .share = entry.banner};
    if (network.banners) {
        network.banners->init(entry.networkParams, {});
    } else if (network.adapter) {
        // Listening starts before the adapter is set up, and so before any requestAd. If init
        // throws, the insertion below is skipped.
        listenForAnswers();
        network.adapter->init(entry.networkParams);
    } else {
        context_.ui.console.print("Warning :: ZelAds :: Couldnt find module for network \t" +
                                  entry.name);
        return;
    }
    networks_.insert_or_assign(entry.name, std::move(network));
}

void ZelBanner::showBanner() {
    WeightedPick pick;
    for (const auto& [name, network] : networks_) {
        pick.add(name, network.share.weight);
    }
    showBanner(pick.draw(context_.ui.random));
}

// The name is taken by value, since complete passes deferred_ itself, which is cleared below
// before the name is used.
void ZelBanner::showBanner(std::string network) {
    if (request_) {
        deferred_ = std::move(network);
        return;
    }
    deferred_.clear();
    current_ = std::move(network);
    if (const auto found = networks_.find(current_); found != networks_.end()) {
        send(found->second);
    } else {
        context_.ui.console.print("ZelAds :: Warning : Trying to display banner from unavailable "
                                  "network or no network enabled");
    }
}

void ZelBanner::hideBanner() {
    emptySlot();
    // Otherwise the end of the canceled request would bring a banner back. emptySlot leaves
    // deferred_ alone because complete reads it afterwards.
    deferred_.clear();
}

void ZelBanner::listenForAnswers() {
    if (!hasAdMediatorListeners()) {
        answerListener_ = context_.ui.events.listen<AdResponseEvent>(
            [this](const AdResponseEvent& answer) { onAnswer(answer); });
    }
}

// The request and its time-out come first, because a network may answer within the call.
void ZelBanner::send(const Network& network) {
    request_ = Request{.network = current_};
    timeout_ = context_.ui.timers.delayedCall(
        kResponseTimeout, [this, name = current_] { complete(false, name); },
        Registration::Unregistered);
    hideNetworkBanner();
    if (network.adapter) {
        isSuppressed_ = false;
        network.adapter->requestAd();
    } else {
        // Set before the call, so that a failure reported within it can still hide this network.
        shownNetwork_ = network.banners.get();
        shownNetwork_->showBanner(place_,
                                  lifetime_.guard(std::bind_front(&ZelBanner::complete, this)));
    }
}

void ZelBanner::onAnswer(const AdResponseEvent& answer) {
    const std::string network = answer.source.empty() ? current_ : answer.source;
    // Worked out before complete takes the request. isSuppressed_ alone is not enough: if A was
    // canceled and the adapter B is deferred, A's answer makes complete send B, which sets
    // isSuppressed_ to false. Only isWanted then keeps A's page off the screen.
    const bool isWanted = request_ && request_->network == network && !request_->isCanceled;
    complete(answer.available, network);
    if (answer.available && isWanted && !isSuppressed_) {
        displayPage(answer.htmlContent
                        ? *answer.htmlContent
                        : adMediator_.imagePage(answer.adUrl, answer.imageUrl, '\''));
    }
}

void ZelBanner::complete(bool success, std::string_view network) {
    const std::optional<Request> request = takeRequest(network.empty() ? current_ : network);
    // The answer of a request that was given up changes nothing, not even the time-out: by then
    // the slot and the time-out are another request's.
    if (!request) {
        if (success) {
            context_.ui.console.print(
                "ZelBanner :: Warning :: Somehow reached an unreachable state (late response)");
        }
        return;
    }
    timeout_.cancel();
    if (success) {
        triedAsBackfill_.clear();
        if (!request->isCanceled) {
            startRotation();
            return;
        }
    }
    emptySlot();
    // takeRequest has emptied request_, so this showBanner sends at once instead of being deferred
    // again.
    if (!deferred_.empty()) {
        showBanner(deferred_);
    } else if (!success && !request->isCanceled) {
        backFill();
    }
}

std::optional<ZelBanner::Request> ZelBanner::takeRequest(std::string_view network) {
    return request_ && request_->network == network ? std::exchange(request_, std::nullopt)
                                                    : std::nullopt;
}

void ZelBanner::startRotation() {
    // A period of zero or less means no rotation: the banner stays until something else replaces
    // or hides it.
    if (settings_.cyclingPeriod <= Seconds::zero()) {
        return;
    }
    // With a network that answers at once, a shorter period would keep the frame from ending.
    const auto period = std::max<Milliseconds>(settings_.cyclingPeriod, engine::kFrameTime);
    const auto rotate = [this] {
        hideBanner();
        showBanner();
    };
    rotation_ = context_.ui.timers.delayedCall(period, rotate, Registration::Unregistered);
}

// Take A and B, both eligible. A fails, B is asked and the set is {B}. B fails, and A, not yet
// tried as backfill, is asked once more, giving {A, B}. When A fails again nothing is left, so the
// set is cleared and the slot stays empty until the next showBanner.
void ZelBanner::backFill() {
    BackfillPick pick;
    for (const auto& [name, network] : networks_) {
        if (name != current_ && !triedAsBackfill_.contains(name)) {
            pick.add(name, network.share.backfillPriority);
        }
    }
    if (pick.name().empty()) {
        triedAsBackfill_.clear();
    } else {
        triedAsBackfill_.insert(pick.name());
        showBanner(pick.name());
    }
}

void ZelBanner::displayPage(std::string page) {
    if (popup_.store(withBannerStyle(std::move(page)))) {
        // A page that cannot be shown closes the popup, which is then another's to hold.
        popup_.show({.bounds = place_.box(), .closesOnBackKey = false, .onDismissed = [this] {
                         isPopupShown_ = false;
                     }});
        isPopupShown_ = true;
    }
}

// The time-out keeps running, so that a canceled request still comes to an end.
void ZelBanner::emptySlot() {
    // Marked rather than dropped, so that a showBanner made before the answer or the 15-second
    // time-out is deferred and no second request goes out.
    if (request_) {
        request_->isCanceled = true;
    }
    rotation_.cancel();
    if (std::exchange(isPopupShown_, false)) {
        popup_.cancel();
    }
    hideNetworkBanner();
    isSuppressed_ = true;
}

void ZelBanner::hideNetworkBanner() {
    if (BannerNetwork* network = std::exchange(shownNetwork_, nullptr)) {
        network->hideBanner();
    }
}

} // namespace zel
