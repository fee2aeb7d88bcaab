#pragma once

#include "zellibrary/core/Time.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

struct BannerSettings {
    /// From a banner's arrival to the next pick. With 0 or less a banner stays.
    Seconds cyclingPeriod{30};
};

/// A network's part in one kind of ad.
struct AdShare {
    int weight = 0; ///< 0: never picked first.
    /// After a failure the lowest is asked first; 0 or less, never.
    double backfillPriority = 1;
};

struct NetworkEntry {
    std::string name;
    std::vector<std::string> type;
    bool enabled = false;
    nlohmann::json networkParams; ///< For the network to read.
    AdShare banner;
    AdShare interstitial;
    int moreGamesWeight = 1;
    bool cache = false;

    bool serves(std::string_view kind) const;
};

/// The interstitials of one screen.
struct ScreenSettings {
    double probability = 1;
    bool enabled = true; ///< Not consulted: a probability of 0 is what switches a screen off.
    std::vector<std::string> networks{"chartboost", "playhaven", "revmob", "mopub"};
};

using ScreensInfo = std::map<std::string, ScreenSettings, std::less<>>;

/// The ad configuration that a game downloads at start-up.
struct AdDocument {
    std::optional<BannerSettings> banner;
    bool hasInterstitialSettings = false;
    std::vector<NetworkEntry> networks;
    ScreensInfo screens;
    /// One line for each piece that was passed over.
    std::vector<std::string> problems;
};

/// Nothing for text that is not JSON. Never throws.
std::optional<AdDocument> parseAdDocument(std::string_view text);

} // namespace zel
