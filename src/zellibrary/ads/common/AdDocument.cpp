/*
 * Turns the text of an ad configuration into an `AdDocument`, keeping whatever can be read.
 * Sections, single networks and single screens are each read in a guarded step, so a fault becomes
 * a line in `problems` while its neighbours survive. Absent fields take the defaults of the
 * structs.
 */
#include "zellibrary/ads/common/AdDocument.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"
#include "zellibrary/ads/common/Fields.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace zel {
namespace {

using engine::Json;

AdShare readShare(const Fields& fields, const std::string& kind) {
    AdShare share;
    // The kind's own weight goes before the shared one: with `weight` 5 and `bannerWeight` 2,
    // banners get 2 and interstitials 5. With neither the weight is 0.
    share.weight = fields.weight(kind + "Weight").value_or(fields.weight("weight").value_or(0));
    share.backfillPriority =
        fields.number(kind + "BackfillPriority").value_or(share.backfillPriority);
    return share;
}

NetworkEntry readNetwork(const Fields& fields) {
    NetworkEntry entry;
    entry.name = fields.text("name").value_or("");
    // An entry without types serves no kind, and one without `enabled` is off.
    entry.type = fields.names("type").value_or(entry.type);
    entry.enabled = fields.flag("enabled").value_or(entry.enabled);
    // Passed on unread, so a fault inside it surfaces in the network's `init` and does not cost
    // the entry here.
    entry.networkParams = fields[kNetworkParams];
    entry.banner = readShare(fields, "banner");
    entry.interstitial = readShare(fields, "interstitial");
    entry.moreGamesWeight = fields.weight("moreGamesWeight").value_or(entry.moreGamesWeight);
    entry.cache = fields.flag("cache").value_or(entry.cache);
    return entry;
}

ScreenSettings readScreen(const Fields& fields) {
    ScreenSettings screen;
    screen.probability = fields.number("prob").value_or(screen.probability);
    screen.enabled = fields.flag("enabled").value_or(screen.enabled);
    // A given list replaces the default networks as a whole; it does not add to them.
    screen.networks = fields.names("networks").value_or(screen.networks);
    return screen;
}

BannerSettings readBanner(const Fields& fields) {
    BannerSettings settings;
    // Only an absent period keeps the default of 30 seconds. An explicit 0 is stored, and has its
    // own meaning.
    if (const auto period = fields.number("cyclingPeriod")) {
        settings.cyclingPeriod = Seconds(*period);
    }
    return settings;
}

/// A fault within `read` costs only that piece of the document.
void readPiece(AdDocument& document, std::string_view piece, const std::function<void()>& read) {
    try {
        read();
    } catch (const engine::Error& error) {
        document.problems.push_back(fmt::format("{}: {}", piece, error.what()));
    }
}

void readConfigs(AdDocument& document, const Fields& configs) {
    // Only presence counts here, and null is the same as absent. It is noted before the banner is
    // read, so a faulty banner section cannot lose it.
    document.hasInterstitialSettings = !configs["interstitial"].is_null();
    if (!configs["banner"].is_null()) {
        document.banner = readBanner(Fields(configs["banner"], "banner"));
    }
}

void readNetworks(AdDocument& document, const Json& networks) {
    int position = 0;
    for (const Json& entry : listOf(networks, "networks")) {
        // The position counts from 1 and advances for faulty entries too, so after a broken second
        // entry the next is still "network 3". An entry is appended only once it has been read
        // completely.
        readPiece(document, fmt::format("network {}", ++position),
                  [&] { document.networks.push_back(readNetwork(Fields(entry, "entry"))); });
    }
}

void readScreens(AdDocument& document, const Fields& types) {
    for (const auto& item : objectOf(types["interstitials"], "interstitials").items()) {
        readPiece(document, "screen " + item.key(), [&] {
            document.screens.emplace(item.key(), readScreen(Fields(item.value(), "entry")));
        });
    }
}

} // namespace

bool NetworkEntry::serves(std::string_view kind) const {
    // An exact comparison: case matters.
    return std::ranges::find(type, kind) != type.end();
}

std::optional<AdDocument> parseAdDocument(std::string_view text) {
    const std::optional<Json> json = engine::parseJson(text);
    if (!json) {
        return std::nullopt;
    }
    AdDocument document;
    // This outer step catches a root that cannot be read as fields. Faults in a section stop at
    // the inner steps, so broken settings do not keep the networks and screens from being read.
    readPiece(document, "everything", [&] {
        const Fields root(*json, "document");
        readPiece(document, "the settings",
                  [&] { readConfigs(document, Fields(root["configs"], "configs")); });
        readPiece(document, "the networks", [&] { readNetworks(document, root["networks"]); });
        readPiece(document, "the screens",
                  [&] { readScreens(document, Fields(root["types"], "types")); });
    });
    return document;
}

} // namespace zel
