/*
 * Copies the addresses and identifiers of the ad networks and of "More Games" from the deployment
 * into the library's configuration. addAdTables assigns both tables whole, so whatever either held
 * before is replaced. Hosts come from url() and plain settings from value(); the paths, the name
 * of the no-ads credit and the "from" parameter are fixed here.
 */
#include "game/AdsConfig.hpp"

#include "engine/core/Deployment.hpp"
#include "engine/net/Url.hpp"
#include "game/Constants.hpp"
#include "zellibrary/LibraryConfig.hpp"

#include <string>
#include <string_view>

namespace game {
namespace {

using engine::Deployment;

zel::AdEndpoints adEndpoints(const Deployment& deployment) {
    return {
        .admob = {.host = deployment.url("admob"),
                  .ownHosts = {deployment.url("admobAds"), deployment.url("admobMedia")},
                  .testPublisherId = deployment.value("ads.admobTestPublisherId"),
                  .appIdentifier = deployment.value("ads.admobAppIdentifier")},
        .herewead = {.host = deployment.url("herewead"),
                     .siteUrl = deployment.value("ads.hereweadSiteUrl")},
        .inmobi = {.host = deployment.url("inmobi"),
                   .sandboxHost = deployment.url("inmobiSandbox"),
                   .testSiteId = deployment.value("ads.inmobiTestSiteId")},
        .inneractive = {.host = deployment.url("inneractive")},
        .madvertise = {.host = deployment.url("madvertise"),
                       .testToken = deployment.value("ads.madvertiseTestToken")},
        .tapit = {.host = deployment.url("tapit"), .plugin = deployment.value("ads.tapitPlugin")},
    };
}

// The app store tables take a bare host where the deployment gives a full origin, so the scheme
// and slashes are dropped; a port would stay, being part of the authority. An origin that does not
// parse, or has no authority, gives an empty text.
std::string withoutScheme(std::string_view origin) {
    return engine::Url::parse(origin).value_or(engine::Url{}).authority.value_or("");
}

} // namespace

void addAdTables(zel::LibraryConfig& config, const Deployment& deployment) {
    config.configZelAds = {.urliOS = deployment.url("files", "/ads/nubogetaway-ads-ios.json"),
                           .urlAndroid = deployment.url("files", "/ads/nubogetaway-ads-and.json"),
                           .hostSetting = Deployment::hostKey("files"),
                           .noAdsCredit = std::string(kCreditNoAds),
                           .endpoints = adEndpoints(deployment)};
    config.configZelMoreGames = {.url = deployment.url("games", "/?from=nubogetaway"),
                                 .appleStoreHost = withoutScheme(deployment.url("appStore")),
                                 .googlePlayHost = withoutScheme(deployment.url("googlePlay"))};
}

} // namespace game
