/*
 * Closes a run: it counts the play, shows the result and offers the ways onward. `resultOf` takes
 * the result from the scene's parameters, and from there it goes to the play count, the panel and
 * the share button. The counting happens on creation, whereas the interstitial is asked for on
 * entering and given up on leaving.
 */
#include "game/Screens/ScreenGameOver/ScreenGameOver.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Json.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenGameOver/GameOverParams.hpp"
#include "game/Screens/ScreenGameOver/ScorePanel.hpp"
#include "zellibrary/LibraryConfig.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/ads/ZelAds/ZelAds.hpp"
#include "zellibrary/online/ZelFB.hpp"
#include "zellibrary/online/ZelRating.hpp"
#include "zellibrary/progression/ZelScoreNormalizer.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace game {
namespace {

using zel::ZelScoreNormalizer::normalizePlayCount;

constexpr std::array kPlaysThatAskForARating{5, 12, 20, 30, 50};

constexpr double kShareLift = 20;
constexpr Milliseconds kMenuTime = 250ms;
constexpr Milliseconds kRetryTime = 500ms;

RunResult resultOf(const engine::SceneParams* params) {
    // The cast gives null both for absent parameters and for those of another type, so either case
    // falls through to the sample result.
    if (const auto* given = dynamic_cast<const GameOverParams*>(params)) {
        return given->result;
    }
    // The score and the best score are equal, so the sample shows the record badge too.
    constexpr double kLongestScore = 2147483644;
    constexpr int kMostCoins = 21474836;
    return {std::string(CharacterNameNubo), kLongestScore, kLongestScore, kMostCoins};
}

} // namespace

// The forest and the foliage go in first so that the title, the buttons and the panel lie over
// them.
void ScreenGameOver::onCreate(engine::Group& view, const engine::SceneParams* params) {
    const RunResult result = resultOf(params);
    countPlay(result.coins);

    addForest(view);
    addFoliage(view);
    services_.style.addScreenTitle(view, {.title = "Try Again!"});
    addButtons(view, result.score);
    view.add<ScorePanel>(services_.library.art(), services_.style.generalSheet(), services_.sprites,
                         result)
        .setPosition(screen_.center());
}

void ScreenGameOver::enter() {
    services_.library.ads().showInterstitialIfNoCredits("GameOverScreen");
}

void ScreenGameOver::exit() {
    // An advertisement that is still on its way must not break in on the scene that follows.
    services_.library.ads().ignorePendingInterstitial();
}

void ScreenGameOver::countPlay(int coins) const {
    zel::ZelSettingsFile& settings = services_.library.settings();
    // A counter that is missing or not a number is taken as 0, so the first play is stored as 1.
    const auto plays = std::int64_t{engine::asInt(settings.read(kTotalPlayKey)).value_or(0)} + 1;
    settings.write(kTotalPlayKey, plays);
    // The count grows by one with each play and has to match exactly: play 5 asks for a rating,
    // play 6 does not, and play 12 asks again.
    if (std::ranges::count(kPlaysThatAskForARating, plays) > 0) {
        services_.library.rating().displayRateAlert("show");
    }
    // The event bears Nubo's name whichever hero ran.
    logEvent(fmt::format("endGame_{}-{}", CharacterNameNubo, normalizePlayCount(coins)));
    logEvent("totalPlay_" + normalizePlayCount(plays));
}

// The score is passed in because the share button needs it long after `onCreate` and its local
// result are gone; the handler keeps its own copy.
void ScreenGameOver::addButtons(engine::Group& view, double score) const {
    placeRight(addButton(view, {.id = "btBack", .label = "Menu"}, [this] { goHome(); }), 2);
    placeRight(addButton(view, {.id = "btShop", .label = "Shop"}, [this] { openShop(); }), 1);
    placeRight(addButton(view, {.id = "btRestart", .label = "Retry"}, [this] { retry(); }));

    auto& shareButton = addButton(
        view, {.defaultImage = "bt_facebook_notpressed", .overImage = "bt_facebook_pressed"},
        [this, score] { share(score); });
    placeLeft(shareButton);
    // Set after `placeLeft`, so that this height is the one that holds.
    shareButton.setY(screen_.centerY - kShareLift);
}

void ScreenGameOver::goHome() const {
    services_.engine.scenes().gotoScene(homeSceneName,
                                        {.effect = engine::Effect::CrossFade, .time = kMenuTime});
}

void ScreenGameOver::openShop() const {
    logEvent("ScreenShop");
    openOverlay(shopSceneName);
}

void ScreenGameOver::retry() const {
    logEvent("retry");
    services_.engine.scenes().gotoScene(gameSceneName,
                                        {.effect = engine::Effect::Fade, .time = kRetryTime});
}

void ScreenGameOver::share(double score) const {
    constexpr std::string_view kPlaceholder = "%d";
    logEvent("facebook-score");
    // The post is a copy, which leaves the placeholder in the configuration for the next share.
    zel::ZelFB::Post post = services_.library.config().configZelFB.shareScore;
    std::string& description = post["description"];
    // Just the first placeholder is replaced, by the same whole number that the panel shows. A
    // description without one is posted as it stands.
    if (const auto at = description.find(kPlaceholder); at != std::string::npos) {
        description.replace(at, kPlaceholder.size(), scoreText(score));
    }
    services_.social.postToWall(std::move(post));
}

} // namespace game
