/*
 * Turns a screen's request for an ad into a chance roll, a choice of network and a call to that
 * network's module. A show goes through settingsOf, passesRoll and find to the module, whose
 * answer comes back to complete; a failure there can go on to backFill, which asks another network
 * through showInterstitial again. pending_ and triedAsBackfill_ carry the state of that loop
 * between answers. Clicks and closes take another way, straight from the module to the global
 * event channel.
 */
#include "zellibrary/ads/ZelInterstitial/ZelInterstitial.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/core/Random.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/NetworkPick.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <array>
#include <utility>

namespace zel {
namespace {

constexpr std::array kNetworks{networks::kChartboost, networks::kHtmlInterstitial,
                               networks::kPlayhaven, networks::kRevMob, networks::kMoPub};
constexpr double kDefaultProbability = 0.3;

/// A probability of 1 passes 99 times in 100. Documents in use are tuned to that.
bool passesRoll(engine::Random& random, double probability) {
    constexpr int kSides = 100;
    // With 0.3 the rolls 1 to 29 pass; with 0.01 none does, as 1 is not below 1.
    return random.between(1, kSides) < probability * kSides;
}

} // namespace

ZelInterstitial::ZelInterstitial(AdContext& context) : context_(context) {
    // settingsOf falls back on this entry without checking for it, so it must exist from the
    // start. addScreensInfo can replace it, and nothing removes it.
    screens_.emplace(kDefaultScreen, ScreenSettings{.probability = kDefaultProbability});
}

void ZelInterstitial::setConfiguration() const {
    context_.ui.console.print("Nothing for now");
}

void ZelInterstitial::addNetwork(const NetworkEntry& entry) {
    auto module =
        entry.enabled ? loadNetwork<InterstitialNetwork>(context_, kNetworks, entry.name) : nullptr;
    if (!module) {
        return;
    }
    engine::EventChannel& events = context_.ui.events;
    module->init(
        entry.networkParams,
        {.onClicked = lifetime_.guard([&events] { events.dispatch(ClickedInterstitialEvent{}); }),
         .onClosed = lifetime_.guard([&events] { events.dispatch(ClosedInterstitialEvent{}); })});
    module->cache = entry.cache;
    networks_.insert_or_assign(entry.name, Network{std::move(module), entry.interstitial});
}

void ZelInterstitial::addScreensInfo(const ScreensInfo& screens) {
    for (const auto& [screenName, settings] : screens) {
        for (const std::string& name : settings.networks) {
            if (const Network* network = find(name); network != nullptr && network->module->cache) {
                network->module->cacheScreen(screenName);
            }
        }
        screens_.insert_or_assign(screenName, settings);
    }
}

void ZelInterstitial::showInterstitial(std::string_view screenName, std::string_view network) {
    const ScreenSettings& settings = settingsOf(screenName);
    // The roll comes before the choice of a network, so it also holds for one named by the caller
    // and for a back-fill. A failed roll ends the request silently.
    if (!passesRoll(context_.ui.random, settings.probability)) {
        return;
    }
    const std::string name = network.empty() ? pickByWeight(settings) : std::string(network);
    const Network* chosen = find(name);
    if (chosen == nullptr) {
        context_.ui.console.print(
            "ZelAds :: Warning :: Trying to display interstitial with no network enabled");
        return;
    }
    // The names are bound as copies, since the views passed in may be gone when the network
    // answers.
    chosen->module->showInterstitial(
        screenName, lifetime_.guard(std::bind_front(&ZelInterstitial::complete, this,
                                                    std::string(screenName), name)));
    // Only now, so a network that fails within the call is not back-filled.
    pending_ = name;
}

void ZelInterstitial::interstitialEnabled(bool enabled) const {
    for (const auto& entry : networks_) {
        entry.second.module->adsEnabled(enabled);
    }
}

const ScreenSettings& ZelInterstitial::settingsOf(std::string_view screenName) const {
    const auto found = screens_.find(screenName);
    return (found != screens_.end() ? found : screens_.find(kDefaultScreen))->second;
}

const ZelInterstitial::Network* ZelInterstitial::find(std::string_view name) const {
    const auto found = networks_.find(name);
    return found == networks_.end() ? nullptr : &found->second;
}

std::string ZelInterstitial::pickByWeight(const ScreenSettings& settings) const {
    WeightedPick pick;
    for (const std::string& name : settings.networks) {
        if (const Network* network = find(name)) {
            pick.add(name, network->share.weight);
        }
    }
    return pick.draw(context_.ui.random);
}

void ZelInterstitial::complete(const std::string& screenName, const std::string& network,
                               bool success) {
    if (success) {
        triedAsBackfill_.clear();
    } else if (network == pending_) {
        backFill(screenName, network);
    }
    // Compared again because backFill may have moved pending_ on. When A fails and B is asked,
    // pending_ is B and must stay, or B's failure would be ignored; when nobody was asked, it is
    // still A and is cleared.
    if (network == pending_) {
        pending_.clear();
    }
}

void ZelInterstitial::backFill(const std::string& screenName, const std::string& failedNetwork) {
    BackfillPick pick;
    for (const std::string& name : settingsOf(screenName).networks) {
        const Network* network = find(name);
        // The set holds back-fills only. With A, B and C listed, A fails and B is asked; if B
        // fails too, A and C are the candidates.
        if (network != nullptr && name != failedNetwork && !triedAsBackfill_.contains(name)) {
            pick.add(name, network->share.backfillPriority);
        }
    }
    if (pick.name().empty()) {
        triedAsBackfill_.clear();
    } else {
        showInterstitial(screenName, pick.name());
        triedAsBackfill_.insert(pick.name());
    }
}

} // namespace zel
