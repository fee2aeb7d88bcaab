/*
 * Maps the names of ad networks in the configuration to loadable modules. A caller passes
 * `loadNetwork` a table of the networks it accepts, made up of rows such as the constants here;
 * the matching row's module gets the library's prefix from `moduleName` and goes to the context's
 * loader.
 */
#pragma once

#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/core/ZelRequire.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zel {

/// A network's name in the ad configuration, and that of its module below the library's path.
struct NetworkModule {
    // Both members are views and own nothing. The constants below refer to string literals, which
    // last as long as the program; a row built from other strings must not outlive them.
    std::string_view name;
    std::string_view module;
};

namespace networks {

inline constexpr NetworkModule kAdMob{"admediator_admob", "ZelAdmediator.admediator_admob"};
inline constexpr NetworkModule kCustomHtml{"admediator_customHtml",
                                           "ZelAdmediator.admediator_customHtml"};
inline constexpr NetworkModule kHerewead{"admediator_herewead",
                                         "ZelAdmediator.admediator_herewead"};
inline constexpr NetworkModule kHouseAds{"admediator_houseads",
                                         "ZelAdmediator.admediator_houseads"};
inline constexpr NetworkModule kInMobi{"admediator_inmobi", "ZelAdmediator.admediator_inmobi"};
inline constexpr NetworkModule kInneractive{"admediator_inneractive",
                                            "ZelAdmediator.admediator_inneractive"};
inline constexpr NetworkModule kMadvertise{"admediator_madvertise",
                                           "ZelAdmediator.admediator_madvertise"};
inline constexpr NetworkModule kTapit{"admediator_tapit", "ZelAdmediator.admediator_tapit"};
inline constexpr NetworkModule kChartboost{"chartboost", "ZelNatives.ZelChartboost"};
inline constexpr NetworkModule kMobclix{"mobclix", "ZelNatives.ZelMobclix"};
inline constexpr NetworkModule kMoPub{"mopub", "ZelNatives.ZelMoPub"};
inline constexpr NetworkModule kPlayhaven{"playhaven", "ZelNatives.ZelPlayhaven"};
inline constexpr NetworkModule kRevMob{"revmob", "ZelNatives.ZelRevMob"};
inline constexpr NetworkModule kHtmlInterstitial{"html_interstitial",
                                                 "ZelInterstitial.ZelInterstitialHTML"};

} // namespace networks

/// The name under which the loader knows the network.
inline std::string moduleName(const AdContext& context, const NetworkModule& network) {
    // No separator is added, so the prefix has to end in its own dot: "zellibrary." and
    // "ZelNatives.ZelMoPub" give "zellibrary.ZelNatives.ZelMoPub".
    return context.configZel.libPath + std::string(network.module);
}

/// The module that `table` gives for `name`; null for a name that it does not list.
template <class Network>
std::shared_ptr<Network> loadNetwork(const AdContext& context, std::span<const NetworkModule> table,
                                     std::string_view name) {
    // The first row with exactly this name wins. A network that has a constant above but no row in
    // `table` still gives null, so the table decides what a configuration may select. The loader
    // is not asked for a name without a row.
    for (const NetworkModule& row : table) {
        if (row.name == name) {
            return context.loader.load<Network>(moduleName(context, row));
        }
    }
    return nullptr;
}

} // namespace zel
