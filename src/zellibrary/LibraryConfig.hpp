/*
 * Gathers the settings of the library's modules into one value, which is moved into ZelLibrary and
 * stays const there while the modules live. A member wrapped in std::optional can be left out
 * altogether, which differs from a table with nothing set; the others always hold a value. The
 * order of the members here does not set the order of the boot, which follows the members of
 * ZelLibrary::Modules.
 */
#pragma once

#include "zellibrary/ads/ZelAds/ZelAds.hpp"
#include "zellibrary/ads/ZelMoreGames.hpp"
#include "zellibrary/core/BaseConfig.hpp"
#include "zellibrary/core/ZelRequire.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/media/ZelUtil.hpp"
#include "zellibrary/online/ZelAnalytics.hpp"
#include "zellibrary/online/ZelFB.hpp"
#include "zellibrary/online/ZelGameNetwork.hpp"
#include "zellibrary/online/ZelLocalNotifications.hpp"
#include "zellibrary/online/ZelPromo.hpp"
#include "zellibrary/online/ZelPush.hpp"
#include "zellibrary/online/ZelRating.hpp"
#include "zellibrary/online/ZelRegister.hpp"
#include "zellibrary/shop/ZelProducts.hpp"
#include "zellibrary/shop/ZelRemoteIAP.hpp"
#include "zellibrary/storage/ZelCredits.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"
#include "zellibrary/storage/ZelVersion.hpp"
#include "zellibrary/ui/BitmapFonts.hpp"
#include "zellibrary/ui/style/StyleTable.hpp"

#include <optional>

namespace zel {

/// All that a game tells the library. Each module says what it does when its table is absent.
struct LibraryConfig {
    // The ad context receives this whole, the logger only its `debug`.
    BaseConfig configZel;
    // Shared by analytics, rating, ads, more games and registration, so a change here reaches all
    // five.
    ZelStore store;
    ZelRequire::Config requireConfig;
    ZelUtil::Config art;

    std::optional<ZelVersion::Config> configZelVersion;
    std::optional<ZelSettingsFile::Config> configZelSettingsFile;
    std::optional<ZelCredits::Config> configZelCredits;
    std::optional<ZelAudio::Config> configZelAudio;
    BitmapFonts configBitmapFont;
    StyleTable configZelStyle;

    ZelAnalytics::Config configZelAnalytics;
    std::optional<ZelProducts::Config> configZelProducts;
    std::optional<ZelRemoteIAP::Config> configZelRemoteIAP;

    std::optional<ZelAds::Config> configZelAds;
    ZelMoreGames::Config configZelMoreGames;

    std::optional<ZelRating::Config> configZelRating;
    std::optional<ZelRegister::Config> configZelRegister;
    // Not read during the boot, but at the first call of ZelLibrary::gameNetwork().
    std::optional<ZelGameNetwork::Config> configZelGameNetwork;
    std::optional<ZelPromo::Config> configZelPromo;
    ZelPush::Config configZelPush;
    ZelFB::Config configZelFB;
    ZelLocalNotifications::Config configZelLocalNotifications;
};

} // namespace zel
