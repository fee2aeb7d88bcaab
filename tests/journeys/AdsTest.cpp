/*
 * Plays the game from the outside, as a player would, and checks its banner, its interstitials and
 * the page of further games. A loopback server stands in for the ad and games hosts and serves the
 * configuration, images and pages; a Journey taps, looks at what is shown and records opened
 * links. Replies can be held back until the test releases them, which lets an answer arrive after
 * the player has moved on. The deployment tells the game its hosts, so the tests of the shipped
 * state clear it before the first frame.
 */
#include "journeys/Menus.hpp"
#include "support/AdContent.hpp"
#include "support/CountingPort.hpp"
#include "support/Journey.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ScopedVariable.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>

namespace test {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr engine::Vec2 kCloseButton{502, 22};

class AdsJourney : public testing::Test {
protected:
    AdsJourney() {
        // The doubled braces are literal ones for fmt, and {0} becomes the server's address.
        // Banners change after a cyclingPeriod of 2, and the interstitial has a prob of 1 on both
        // screens, so no test depends on a lucky draw.
        server.on("/ads/nubogetaway-ads-and.json", {.body = fmt::format(R"({{
            "configs": {{"banner": {{"cyclingPeriod": 2}}}},
            "networks": [
                {{"name": "admediator_houseads", "type": ["banner"], "enabled": true, "weight": 1,
                  "networkParams": [
                      {{"image": "{0}/banner.png", "target": "https://one.example/", "weight": 100}},
                      {{"image": "{0}/banner.png", "target": "https://two.example/"}}]}},
                {{"name": "html_interstitial", "type": ["interstitial"], "enabled": true,
                  "weight": 1, "networkParams": {{"requestUrl": "{0}/interstitial"}}}}],
            "types": {{"interstitials": {{
                "HomeScreen": {{"prob": 1, "networks": ["html_interstitial"]}},
                "GameOverScreen": {{"prob": 1, "networks": ["html_interstitial"]}}}}}}}})",
                                                                        server.url())});
        server.on("/banner.png", {.body = redBannerImage()});
        server.on("/interstitial", {.body = linkPage("https://three.example/")});
        game.options.deployment = Json{{"hosts",
                                        {{"files", server.url()},
                                         {"games", server.url()},
                                         {"googlePlay", "https://play.example"}}}}
                                      .dump();
    }

    void startRun() {
        openSelection(game);
        game.tapText("Play");
        game.runUntil([](const Sight& sight) { return sight.scene == kRun; });
        game.frames(30);
    }

    void openMoreGames() {
        game.tap(menuFrames(game.look(), "bt_moregames").at(0).bounds.center());
        game.settle();
    }

    void waitForHome() {
        game.runUntil([](const Sight& sight) { return sight.scene == kHome; });
        game.frames(kSettleFrames);
    }

    /// Home is first entered before the ad configuration is there.
    void reenterHome() {
        openSelection(game);
        press(game, "Back");
        waitForHome();
    }

    LoopbackServer server;
    Journey game;
};

TEST_F(AdsJourney, ARunHasARotatingBannerAndGameOverAnInterstitial) {
    game.settle();
    startRun();
    // A strip of 320 by 50 in the lower right corner. The taps at 400, 300 below fall inside it.
    EXPECT_EQ(game.look().web.value().bounds, (engine::Bounds{204, 270, 524, 320}));
    // Each turn gives the banner shown time to load, opens it and waits. The second tap must then
    // meet the other advertisement.
    for (int turn = 0; turn < 2; ++turn) {
        game.settle();
        game.tap({400, 300});
        game.frames(60);
    }
    EXPECT_THAT(game.journal().opened, ElementsAre("https://one.example/", "https://two.example/"));

    loseTheRun(game);
    game.settle();
    EXPECT_THAT(game.look().web.value().url, HasSubstr("interstitialHTML.html"));
    game.tap(kCloseButton);
    game.frames(90);
    EXPECT_FALSE(game.look().web);
    EXPECT_EQ(game.look().scene, kGameOver);
    // The tap on the close button must not pass through to the page, which links to a third
    // address.
    EXPECT_THAT(game.journal().opened, IsEmpty());
}

TEST_F(AdsJourney, TheNoAdsCreditKeepsBothAway) {
    // Planted before the first frame, so that the game already finds the credit when it starts.
    plant(game, kCreditsFile, {{"kCreditNoAds", 1}});
    game.settle();
    startRun();
    EXPECT_FALSE(game.look().web);
    loseTheRun(game);
    game.settle();
    EXPECT_FALSE(game.look().web);
    // The one request is for the configuration; neither a banner's image nor an interstitial was
    // fetched.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(AdsJourney, AnInterstitialThatHomeAskedForNeverCoversTheRun) {
    plant(game, kSettingsFile, {{"firstPlay", "NO"}});
    // Replaces the fixture's reply. The server keeps this answer back until release is called.
    server.on("/interstitial", {.body = "Late", .isHeld = true});
    game.settle();
    reenterHome();
    startRun();
    // The answer that home asked for arrives only now, in the middle of the run.
    server.release();
    game.settle();
    // Proves that home did ask for an interstitial; without that, its absence would mean nothing.
    EXPECT_THAT(game.console(), HasSubstr("Requesting new ad"));
    // The page is the banner's and not interstitialHTML.html, so the late answer was not shown.
    EXPECT_THAT(game.look().web.value().url, HasSubstr("webview.html"));
}

TEST_F(AdsJourney, TheBackKeyClosesWhatCoversHomeAndLeavesNothingOfIt) {
    plant(game, kSettingsFile, {{"firstPlay", "NO"}});
    server.on("/", {.body = "Games"});
    server.on("/interstitial", {.body = "Late", .isHeld = true});
    game.settle();
    reenterHome();
    // The page of games is opened while the interstitial is still held, and must stay on top when
    // the answer arrives.
    game.tap(menuFrames(game.look(), "bt_moregames").at(0).bounds.center());
    server.release();
    game.settle();
    EXPECT_THAT(game.console(), HasSubstr("Requesting new ad"));
    EXPECT_EQ(game.look().web.value().url, server.url("/?from=nubogetaway"));
    game.back();
    EXPECT_FALSE(game.look().text("More Games"));

    // With nothing covering home this time, the interstitial does appear, and the back key closes
    // it without leaving the scene.
    reenterHome();
    game.settle();
    EXPECT_THAT(game.look().web.value().url, HasSubstr("interstitialHTML.html"));
    game.back();
    EXPECT_FALSE(game.look().web);
    EXPECT_EQ(game.look().scene, kHome);
}

TEST_F(AdsJourney, MoreGamesShowsItsPageAndHandsAStoreLinkOn) {
    server.on("/", {.body = linkPage("https://play.example/store/apps/details?id=org.example")});
    waitForHome();
    openMoreGames();
    EXPECT_EQ(game.look().web.value().url, server.url("/?from=nubogetaway"));
    EXPECT_TRUE(game.look().text("More Games"));
    game.back();
    EXPECT_FALSE(game.look().text("More Games"));

    openMoreGames();
    game.tap({240, 100});
    game.frames();
    EXPECT_THAT(game.journal().opened, ElementsAre("market://details?id=org.example"));
    EXPECT_FALSE(game.look().web);
}

TEST_F(AdsJourney, AsShippedMoreGamesFindsNoConnectionAndARunHasNoBanner) {
    game.options.deployment.clear();
    waitForHome();
    openMoreGames();
    const Sight sight = game.look();
    EXPECT_EQ(sight.alert.value().message, "There is no connection to the internet.");
    EXPECT_FALSE(sight.web);
    EXPECT_FALSE(sight.text("More Games"));
    // The alert has to be answered before the menu can be used again.
    game.answer(1);
    startRun();
    EXPECT_FALSE(game.look().web);
}

/// Every address outside this machine goes through the proxy, which the port stands in for.
class Proxied {
public:
    int connections() const { return port_.connections(); }

private:
    // Declared first because the variables below take its address. Members are destroyed in
    // reverse, so the environment is restored before the port closes.
    CountingPort port_;
    ScopedVariable http_{"http_proxy", port_.url()};
    ScopedVariable https_{"https_proxy", port_.url()};
    ScopedVariable exempt_{"no_proxy", ""};
};

TEST_F(AdsJourney, AsShippedNothingReachesForAnyHost) {
    const Proxied proxy;
    {
        // One host named is enough for the port to hear of it, so that its silence below counts.
        Journey named;
        named.options.deployment = Json{{"hosts", {{"files", "http://nubo.invalid"}}}}.dump();
        named.frames(kSettleFrames);
        named.settle();
        // Shows that a request would be noticed; only then does an unchanged count below mean
        // silence.
        EXPECT_GT(proxy.connections(), 0);
    }
    // The count goes on from the journey above, so the end is compared with this value and not
    // with zero.
    const int before = proxy.connections();
    game.options.deployment.clear();
    waitForHome();
    openMoreGames();
    game.answer(1);
    startRun();
    loseTheRun(game);
    // The walk passes the places that could reach for a host: home, the further games, a run, its
    // end and this button.
    game.tap(menuFrames(game.look(), "bt_facebook").at(0).bounds.center());
    game.frames();
    game.settle();
    EXPECT_EQ(proxy.connections(), before);
}

} // namespace
} // namespace test
