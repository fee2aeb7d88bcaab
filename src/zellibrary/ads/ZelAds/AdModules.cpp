/*
 * Registers one factory per ad network under its module name, so no network object is built at
 * this point. Web networks get the context, the mediator and, where there is one, an endpoint.
 * Native ones wrap a device extension that is looked up only when the factory runs. The factories
 * hold references to the context and the mediator but own copies of their other arguments.
 */
#include "zellibrary/ads/ZelAds/AdModules.hpp"

#include "engine/core/Console.hpp"
#include "zellibrary/ads/ZelAdmediator/AdMobAdapter.hpp"
#include "zellibrary/ads/ZelAdmediator/CustomHtmlAdapter.hpp"
#include "zellibrary/ads/ZelAdmediator/HereweadAdapter.hpp"
#include "zellibrary/ads/ZelAdmediator/HouseAdsAdapter.hpp"
#include "zellibrary/ads/ZelAdmediator/InMobiAdapter.hpp"
#include "zellibrary/ads/ZelAdmediator/InneractiveAdapter.hpp"
#include "zellibrary/ads/ZelAdmediator/MadvertiseAdapter.hpp"
#include "zellibrary/ads/ZelAdmediator/TapitAdapter.hpp"
#include "zellibrary/ads/ZelInterstitial/ZelInterstitialHTML.hpp"
#include "zellibrary/ads/ZelNatives/AbsentRevMobClient.hpp"
#include "zellibrary/ads/ZelNatives/NativeInterstitials.hpp"
#include "zellibrary/ads/ZelNatives/ZelMoPub.hpp"
#include "zellibrary/ads/ZelNatives/ZelMobclix.hpp"
#include "zellibrary/ads/ZelNatives/ZelRevMob.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <fmt/format.h>

#include <memory>
#include <utility>

namespace zel {
namespace {

void define(const AdContext& context, const NetworkModule& network,
            engine::ModuleRegistry::Factory factory) {
    context.loader.oldRequire().define(moduleName(context, network), std::move(factory));
}

template <class Adapter, class... Endpoint>
void defineWebAdapter(AdContext& context, const AdMediator& mediator, const NetworkModule& network,
                      const Endpoint&... endpoint) {
    // Endpoints are captured by value because ZelAds may pass a temporary AdEndpoints, which is
    // gone before a factory runs. With an empty pack, as for kCustomHtml, the adapter is built
    // from the context and the mediator alone.
    define(context, network, [&context, &mediator, endpoint...] {
        return std::make_shared<Adapter>(context, mediator, endpoint...);
    });
}

/// Null, after a line on the console, when the device lacks the extension.
template <class Extension>
std::shared_ptr<Extension> findExtension(const AdContext& context) {
    // Asking `has` first keeps `load` from being called for an extension that is not there.
    if (context.loader.oldRequire().has(Extension::kName)) {
        return context.loader.load<Extension>(Extension::kName);
    }
    context.ui.console.print(fmt::format("Native build: {} missing.", Extension::kName));
    return nullptr;
}

// Callers name the first two template arguments and the rest are deduced. Network is built even
// when the extension is missing, and its constructor then receives a null pointer.
template <class Network, class Extension, class... More>
void defineNative(AdContext& context, const NetworkModule& network, const More&... more) {
    define(context, network, [&context, more...] {
        return std::make_shared<Network>(findExtension<Extension>(context), more...);
    });
}

// Where findExtension would give null, this gives an AbsentRevMobClient, so ZelRevMob has an
// object to call either way.
std::shared_ptr<RevMobClient> revMobClient(const AdContext& context) {
    if (context.loader.oldRequire().has(RevMobClient::kName)) {
        return context.loader.load<RevMobClient>(RevMobClient::kName);
    }
    return std::make_shared<AbsentRevMobClient>(context.ui.timers);
}

} // namespace

void defineAdNetworks(AdContext& context, const AdMediator& mediator,
                      const AdEndpoints& endpoints) {
    using namespace networks;
    defineWebAdapter<AdMobAdapter>(context, mediator, kAdMob, endpoints.admob);
    defineWebAdapter<CustomHtmlAdapter>(context, mediator, kCustomHtml);
    defineWebAdapter<HereweadAdapter>(context, mediator, kHerewead, endpoints.herewead);
    defineWebAdapter<InMobiAdapter>(context, mediator, kInMobi, endpoints.inmobi);
    defineWebAdapter<InneractiveAdapter>(context, mediator, kInneractive, endpoints.inneractive);
    defineWebAdapter<MadvertiseAdapter>(context, mediator, kMadvertise, endpoints.madvertise);
    defineWebAdapter<TapitAdapter>(context, mediator, kTapit, endpoints.tapit);
    define(context, kHouseAds,
           [&context] { return std::make_shared<HouseAdsAdapter>(context.ui); });
    define(context, kHtmlInterstitial,
           [&context] { return std::make_shared<ZelInterstitialHTML>(context); });

    // A local that defineNative copies into the factories of kMoPub and kMobclix. A captured
    // reference would dangle after the return.
    const NativeScreen screen(context.ui);
    defineNative<ZelChartboost, ZelNChartboost>(context, kChartboost);
    defineNative<ZelPlayhaven, ZelNPlayhaven>(context, kPlayhaven);
    defineNative<ZelMoPub, ZelNMoPub>(context, kMoPub, screen);
    defineNative<ZelMobclix, ZelNMobclix>(context, kMobclix, screen);
    // Does not go through defineNative, which would pass null for a missing extension.
    define(context, kRevMob, [&context] {
        return std::make_shared<ZelRevMob>(revMobClient(context), context.ui.platform);
    });
}

} // namespace zel
