/*
 * Feeds the parts of an input to the advertising code as if servers had sent them. Each target
 * fills in the configuration, sets a serve function that picks a part by the requested address,
 * and only then boots the library, so that the first request is already answered from the input.
 * One target goes through the public ad calls and their configuration; the other shows or asks the
 * network adapters one by one, all with the same answer.
 */
#include "fuzz/Input.hpp"
#include "fuzz/Rig.hpp"
#include "fuzz/Targets.hpp"
#include "zellibrary/ads/ZelAdmediator/AdMobAdapter.hpp"
#include "zellibrary/ads/ZelAds/ZelBanner.hpp"
#include "zellibrary/ads/ZelFullAd.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <string>

namespace fuzz {
namespace {

// The serve functions tell requests apart by these addresses, so they must differ from one
// another.
const std::string kDocumentUrl = "http://files.example/ads";
const std::string kListUrl = "http://files.example/list";
const std::string kAdServer = "http://ads.example";
const std::string kImageUrl = "http://image.example/";
constexpr engine::Bounds kBanner{0, 0, 320, 50};

zel::ZelAds::Config adsTable() {
    return {.urlAndroid = kDocumentUrl,
            .endpoints = {.admob = {kAdServer, {"http://own.example"}},
                          .herewead = {kAdServer},
                          .inmobi = {kAdServer, kAdServer},
                          .inneractive = {kAdServer},
                          .madvertise = {kAdServer},
                          .tapit = {kAdServer}}};
}

// One set of parameters serves all the adapters here, so it joins the keys that they ask for
// between them.
engine::Json paramsForAnyAdapter() {
    return {{"test", true},
            {"requestUrl", kAdServer},
            {"clientKey", "key"},
            {"channelId", 1},
            {"zoneId", 1}};
}

/// In a slot of its own, since a large ad leaves one waiting for its time-out.
void showMediated(Rig& rig, zel::AdContext& context, const zel::NetworkModule& network) {
    zel::ZelBanner banner(context);
    // The only network in this banner, so no other can be chosen in its place.
    banner.addNetwork({.name = std::string(network.name),
                       .enabled = true,
                       .networkParams = paramsForAnyAdapter(),
                       .banner = {.weight = 1, .backfillPriority = 0}});
    rig.perform([&] { banner.showBanner(); });
    rig.accept();
    rig.perform([&] { banner.hideBanner(); });
}

/// For the adapters that the mediation does not know.
template <class Adapter = zel::BannerAdapter>
Adapter& askDirectly(Rig& rig, zel::AdContext& context, const zel::NetworkModule& network) {
    // The adapter is returned by reference, and the caller does not own it.
    Adapter& adapter = *context.loader.load<Adapter>(zel::moduleName(context, network));
    adapter.init(paramsForAnyAdapter());
    rig.perform([&] { adapter.requestAd(); });
    return adapter;
}

} // namespace

void readAdConfiguration(const Input& input) {
    Rig rig;
    rig.config.configZelAds = adsTable();
    rig.config.configZelMoreGames = {.url = "http://games.example/?",
                                     .appleStoreHost = "apple.example",
                                     .googlePlayHost = "shop.example"};
    rig.outside.serve = [&](const engine::HttpRequest& request) {
        // Images get a real picture instead of a part, so the input needs no valid image of its
        // own for the code behind the download to run.
        if (request.url == kImageUrl) {
            return engine::readFile(rig.options.directories.resources / "assets/icon.png").value();
        }
        // Part 0 is the ad document, part 1 the list for the full ad, and part 2 answers
        // everything else, such as the ad server and the page of more games.
        return request.url == kDocumentUrl ? input.part(0)
                                           : input.part(request.url == kListUrl ? 1 : 2);
    };
    zel::ZelLibrary& library = rig.boot();
    zel::ZelAds& ads = library.ads();

    rig.perform([&] { ads.showBanner(); });
    rig.accept();
    rig.perform([&] { ads.setBannerPosition(100, 100); });
    rig.perform([&] { ads.showInterstitial("HomeScreen"); });
    rig.accept();
    rig.perform([&] { library.moreGames().open(); });
    rig.accept();

    // Built from the running library and declared after the rig, so it is destroyed before the rig
    // is.
    zel::ZelFullAd fullAd(library.adContext(), rig.engine().analytics(), {});
    rig.perform([&] { fullAd.init(kListUrl); });
    rig.perform([&] { fullAd.showFullAd(); });
    // Aims at the middle of the screen, where the full ad should take the tap if the list led to
    // one.
    rig.tap(library.screen().center());
}

void readAdapterAnswer(const Input& input) {
    Rig rig;
    rig.config.configZelAds = adsTable();
    rig.outside.serve = [&input](const engine::HttpRequest& request) {
        return input.part(request.url.starts_with(kAdServer) ? 0 : 1);
    };
    zel::AdContext& context = rig.boot().adContext();

    using namespace zel::networks;
    for (const zel::NetworkModule& network : {kCustomHtml, kInMobi, kInneractive, kTapit}) {
        showMediated(rig, context, network);
    }
    askDirectly(rig, context, kHerewead);
    askDirectly(rig, context, kMadvertise);
    // Only the adapter's listener is kept. It is then given to a popup opened directly on the ad
    // server, so the rule for links meets the input's page even if the adapter itself showed
    // nothing.
    const auto linkRule =
        askDirectly<zel::AdMobAdapter>(rig, context, kAdMob).customWebPopupListener();
    rig.perform([&] {
        rig.engine().webPopup().show({.url = kAdServer, .bounds = kBanner, .listener = linkRule});
    });
    rig.accept();
}

} // namespace fuzz
