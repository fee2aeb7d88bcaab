/*
 * Composes the library's tables for its online services out of the deployment's values, the base
 * configuration and the game's own texts. addOnlineTables assigns each table whole, using one
 * helper for most of them. The names of reminders and leaderboards are the constants that
 * Reminders and HighscoreManager use at run time, which is how their calls find the entries made
 * here.
 */
#include "game/OnlineConfig.hpp"

#include "engine/core/Deployment.hpp"
#include "game/Constants.hpp"
#include "game/Reminders.hpp"
#include "zellibrary/LibraryConfig.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

namespace game {
namespace {

using engine::Deployment;

// The iOS address needs the deployment's store host, with the app's id put in for the braces. The
// Android one is a market link made from the bundle name alone and needs no host.
zel::ZelRating::Config ratingTable(const zel::BaseConfig& base, const Deployment& deployment) {
    const std::string reviews =
        fmt::format("/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                    "?id={}&pageNumber=0&sortOrdering=1&type=Purple+Software",
                    base.appstoreID);
    return {
        .title = "Rate Nubo Getaway!",
        .message = "Enjoying Nubo Getaway so far? Help us by leaving a good rating or review!",
        .rateButton = "Let's do it!",
        .rateLaterButton = "Not now",
        .androidURL = "market://details?id=" + base.androidBundle,
        .iOSURL = deployment.url("appStore", reviews),
        .customEvents = {{"show", {1}}},
    };
}

// Both posts share everything but the description. The sweep at the end looks at every field, so
// an empty description would be dropped as well.
zel::ZelFB::Post sharePost(const Deployment& deployment, std::string description) {
    zel::ZelFB::Post post{
        {"name", "Nubo Getaway - Adventure Game"},
        {"caption", "Free adventure running game for iPhone, iPad and Android"},
        {"link", deployment.url("shortLinks", "/redirect-nubogetaway")},
        {"picture", deployment.url("files", "/icons/nubo-getaway.png")},
        {"description", std::move(description)},
    };
    // An address whose host is not set is left out, not sent empty.
    std::erase_if(post, [](const auto& field) { return field.second.empty(); });
    return post;
}

// The "%d" in the second text is not filled in here: it stays in the table as the place for the
// score.
zel::ZelFB::Config socialTable(const Deployment& deployment) {
    return {
        .appId = deployment.value("social.appId"),
        .graphOrigin = deployment.url("graph"),
        .shareInfo =
            sharePost(deployment, "I am helping Nubo getaway from the evil Ziz Ededor on Nubo "
                                  "Getaway! It is a fun game, try Dash Nubo Dash too! Available "
                                  "for FREE on the App Store and on Google Play."),
        .shareScore =
            sharePost(deployment, "I just scored %d on Nubo Getaway, can you beat me to it? Give "
                                  "it a try on Nubo Getaway! Available for FREE on the App Store "
                                  "and on Google Play."),
    };
}

// The keys must equal the names that Reminders registers, since a name is all it passes along with
// the delay.
zel::ZelLocalNotifications::Config reminderTable() {
    return {
        {std::string(kBasicReminder),
         {.alert = "Nubo needs your help! Come and play Nubo Getaway!",
          .badge = 0,
          .sound = "default"}},
        {std::string(kBaturdayReminder),
         {.alert = "Hey! Today is Baturday and Bat Nubo is here to play",
          .badge = 1,
          .sound = "default"}},
    };
}

// The board's name is both the table's key and the end of the setting's key: "nuboHighScore" takes
// its identifier from "leaderboards.nuboHighScore".
zel::ZelGameNetwork::Config gameNetworkTable(const Deployment& deployment) {
    zel::ZelGameNetwork::Config table;
    for (const std::string_view board :
         {kLeaderboardAllHighscores, kLeaderboardNuboHighscores, kLeaderboardRudorHighscores,
          kLeaderboardBatNuboHighscores, kLeaderboardFloatNuboHighscores}) {
        table.leaderboards[std::string(board)] = {
            .openfeintID = deployment.value(within("leaderboards.", board))};
    }
    return table;
}

zel::ZelPush::Config pushTable(const Deployment& deployment, bool debug) {
    // Only the key and the secret depend on the build; the service and the link base are the same
    // for both. The final dot is needed, as within() adds none: a debug build reads
    // "push.debug.appKey".
    const std::string_view build = debug ? "push.debug." : "push.release.";
    return {
        .serviceOrigin = deployment.url("push"),
        .appKey = deployment.value(within(build, "appKey")),
        .appSecret = deployment.value(within(build, "appSecret")),
        .links = {.linkBaseURL = deployment.url("shortLinks", "/")},
    };
}

} // namespace

// The rating and push tables read `config.configZel`, which nothing here fills in. The six
// assignments do not read each other's results, so their order is free.
void addOnlineTables(zel::LibraryConfig& config, const Deployment& deployment) {
    config.configZelRating = ratingTable(config.configZel, deployment);
    config.configZelRegister = {
        .url = {.iOS = deployment.url("shortLinks", "/nubogetaway-register"),
                .android = deployment.url("shortLinks", "/nubogetawayand-register")},
        .hostSetting = Deployment::hostKey("shortLinks")};
    config.configZelFB = socialTable(deployment);
    config.configZelPush = pushTable(deployment, config.configZel.debug);
    config.configZelLocalNotifications = reminderTable();
    config.configZelGameNetwork = gameNetworkTable(deployment);
}

} // namespace game
