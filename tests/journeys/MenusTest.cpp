/*
 * Walks through every menu around a run: home, options, shop, selection, pause and game over,
 * along with the loading screen, the advertisements and the round buttons at home. A test reaches
 * a screen by touch or back key, waits for the fade, and compares scene, overlay, words, frames
 * and journal. Reading the journal empties it, so the tests also use it to mark where the next
 * check begins. What should outlast a restart is checked after a quit, on disk or in a second
 * launch.
 */
#include "journeys/Menus.hpp"

#include "support/LoopbackServer.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <tuple>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

// Throws when the scene has no body named "character".
engine::Vec2 heroPosition(Journey& game) {
    return game.look().body("character").value().position;
}

void pauseTheRun(Journey& game) {
    const auto button = framesNamed(game.look(), "assets/ScreenGame/Hud-sheet", "bt_pause");
    game.tap(button.at(0).bounds.center());
    game.frames(kSettleFrames);
}

// The counterpart of press for the back key: waits out the fade that the key starts.
void pressBack(Journey& game) {
    game.back();
    game.frames(kSettleFrames);
}

TEST(MenusJourney, HomeRunsInDeafAndThenItsHeroJumpsOnTheSpot) {
    Journey game;
    EXPECT_EQ(game.look().scene, kHome);
    // The hero waits beyond the left edge and the logo above the top one, as y grows downwards.
    EXPECT_LT(heroPosition(game).x, -44);
    EXPECT_LE(menuFrames(game.look(), "logo_getaway").at(0).bounds.bottom, 0);
    game.frames(24);
    // Both taps fall into the run-in and must have no effect. The music is the only sound up to
    // the next check, so there was neither a click nor a jump.
    game.tapText("Shop");
    game.tap({240, 160});
    game.frames(15);
    EXPECT_THAT(soundsHeard(game), ElementsAre("bgm_game.mp3"));
    EXPECT_EQ(menuFrames(game.look(), "logo_getaway").at(0).bounds.center(),
              (engine::Vec2{240, 114}));

    const engine::Vec2 stand = heroPosition(game);
    EXPECT_NEAR(stand.x, 310, 0.5);
    game.tap({240, 160});
    game.frames(4);
    // The second tap comes 4 frames after the first, while the hero is still in the air, and gives
    // a second jump with its own sound.
    game.tap({240, 160});
    game.frames(4);
    // Smaller y is higher: the hero must be more than 40 units above where it stood.
    EXPECT_LT(heroPosition(game).y, stand.y - 40);
    EXPECT_THAT(soundsHeard(game), ElementsAre("jump1.mp3", "jump2.mp3"));
    game.frames(60);
    EXPECT_NEAR((heroPosition(game) - stand).length(), 0, 0.5);
}

TEST(MenusJourney, FromLaunchToRetryAndTheResultsOutlastARestart) {
    Journey game;
    plant(game, kCreditsFile, {{"kCreditCoins", 7}});
    openSelection(game);
    press(game, "Play");
    EXPECT_EQ(game.look().scene, kRun);
    const Sight over = loseTheRun(game);

    press(game, "Shop");
    const Sight shop = game.look();
    EXPECT_EQ(shop.overlay, kShop);
    press(game, "Back");
    // The shop lies over game over as an overlay, so closing it must bring back the same words.
    EXPECT_EQ(game.look().words(), over.words());
    press(game, "Menu");
    EXPECT_EQ(game.look().scene, kHome);
    ASSERT_EQ(game.quit(), 0);

    const engine::Json settings = saved(game, kSettingsFile);
    const int best = settings["kHighscoresSettingsKey"]["kHighscoreCategoryNubo"];
    // A run pays one coin for each full 100 points. A score of 730 would give 7 coins and, with
    // the 7 planted, a balance of 14.
    const int coins = best / 100;
    EXPECT_GT(coins, 0);
    EXPECT_THAT(over.words(),
                IsSupersetOf({fmt::format("Score: {}", best), fmt::format("Highscore: {}", best),
                              std::to_string(coins)}));
    // Any score beats the empty list of a fresh game, so score and highscore are equal and the
    // record is announced.
    EXPECT_THAT(menuFrames(over, "new_record"), SizeIs(1));
    EXPECT_TRUE(shop.text(std::to_string(7 + coins)));
    EXPECT_EQ(settings["firstPlay"], "NO");

    engine::Json raised = settings;
    // Lifts the record out of reach of the second run. The fraction shows that the display cuts
    // off and doesn't round: 98765.5 appears as 98765.
    raised["kHighscoresSettingsKey"]["kHighscoreCategoryNubo"] = 98765.5;
    // Plants the changed copy of all settings, so the count of plays goes on and the next run is
    // totalPlay_2.
    plant(game, kSettingsFile, raised);
    openSelection(game);
    EXPECT_TRUE(game.look().text(std::to_string(7 + coins)));
    press(game, "Play");
    const Sight again = loseTheRun(game);
    EXPECT_TRUE(again.text("Highscore: 98765"));
    EXPECT_THAT(menuFrames(again, "new_record"), IsEmpty());
    // This reading also empties the journal, which leaves just the events of Retry for the last
    // check.
    EXPECT_THAT(game.journal().events, Contains("totalPlay_2"));
    press(game, "Retry");
    EXPECT_EQ(game.look().scene, kRun);
    EXPECT_THAT(game.journal().events, ElementsAre("retry", "startGame_nubo", "startGame"));
}

TEST(MenusJourney, TheSwitchesActAtOnceAndOutlastARestart) {
    Journey game;
    // The switch has no text that stays the same, so it is found from its label: 50 units right of
    // the word, at the same height.
    const auto flip = [&](std::string_view row) {
        const engine::Bounds word = game.look().text(row).value().bounds;
        game.tap({word.right + 50, word.center().y});
        return soundsHeard(game);
    };
    game.frames(kSettleFrames);
    press(game, "Options");
    // Drops the sounds made on the way here, so that flip returns only its own.
    game.journal();
    EXPECT_THAT(flip("Music"), ElementsAre("button2.mp3"));
    // The switch for sound silences its own click, since it acts before the click would play.
    EXPECT_THAT(flip("Sound"), IsEmpty());
    ASSERT_EQ(game.quit(), 0);

    game.frames(kSettleFrames);
    press(game, "Options");
    EXPECT_THAT(game.look().words(), Not(Contains("On")));
    // Covers launch, music and the press on Options: with both switches off, nothing at all is
    // heard.
    EXPECT_THAT(soundsHeard(game), IsEmpty());
    // Music comes back by itself, and without a click, because sound is still off.
    EXPECT_THAT(flip("Music"), ElementsAre("bgm_game.mp3"));
    EXPECT_THAT(flip("Sound"), ElementsAre("button2.mp3"));
    EXPECT_THAT(game.look().words(), Not(Contains("Off")));
}

TEST(MenusJourney, TheBackKeyGoesOneStepBackEverywhereAndEndsTheGameAtHome) {
    Journey game;
    const auto expectBackLeadsTo = [&](std::string_view scene) {
        // The second press falls into the fade.
        game.back();
        game.frames(3);
        pressBack(game);
        // One step must be the result of both presses, and no overlay may be left on top.
        EXPECT_EQ(game.look().scene, scene);
        EXPECT_EQ(game.look().overlay, "");
    };
    game.frames(kSettleFrames);
    // Both are overlays over home, so the scene name stays the same and only the overlay tells
    // them apart.
    for (const auto& [label, overlay] : {std::pair{"Options", kOptions}, {"Shop", kShop}}) {
        press(game, label);
        EXPECT_EQ(game.look().overlay, overlay);
        expectBackLeadsTo(kHome);
    }
    openSelection(game);
    expectBackLeadsTo(kHome);

    openSelection(game);
    press(game, "Play");
    expectBackLeadsTo(kRun);
    pauseTheRun(game);
    EXPECT_EQ(game.look().overlay, kPause);
    expectBackLeadsTo(kRun);
    loseTheRun(game);
    press(game, "Shop");
    expectBackLeadsTo(kGameOver);
    expectBackLeadsTo(kHome);

    game.tapText("Play");
    game.frames(10);
    // At home the key ends the program even while the fade from Play is under way.
    game.back();
    // With the program gone, asking for another frame throws, and the message carries its exit
    // status.
    EXPECT_THAT([&] { game.frames(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("ended with status 0")));
    EXPECT_EQ(saved(game, kSettingsFile)["totalPlay"], 1);
}

TEST(MenusJourney, HammeringOnAButtonActsOnce) {
    Journey game;
    const auto hammer = [&](std::string_view label, int frames) {
        // The point is found once and tapped throughout, even after the button has gone, so later
        // taps hit whatever the next screen has there.
        const engine::Vec2 point = game.look().text(label).value().bounds.center();
        game.journal();
        for (int frame = 0; frame < frames; ++frame) {
            game.tap(point);
        }
        game.frames(kSettleFrames);
        const Journal journal = game.journal();
        // Exactly one click must be heard, however many taps were made.
        EXPECT_EQ(
            std::ranges::count(journal.sounds, "assets/Sounds/button1.mp3", &Journal::Sound::file),
            1)
            << label;
        return journal.events;
    };
    game.frames(kSettleFrames);
    EXPECT_THAT(hammer("Shop", 20), ElementsAre("ScreenShop"));
    EXPECT_THAT(hammer("Back", 14), IsEmpty());
    // The first Play opens the selection and logs nothing. The second, on the selection, starts
    // the run.
    EXPECT_THAT(hammer("Play", 47), IsEmpty());
    EXPECT_THAT(hammer("Play", 14), ElementsAre("startGame_nubo", "startGame"));
    loseTheRun(game);
    EXPECT_THAT(hammer("Retry", 14), ElementsAre("retry", "startGame_nubo", "startGame"));
    loseTheRun(game);

    // A finger that rests on Retry is lifted after the back key has already left for home.
    const engine::Vec2 retry = game.look().text("Retry").value().bounds.center();
    game.down(retry);
    game.back();
    game.up(retry);
    game.frames(kSettleFrames);
    EXPECT_EQ(game.look().scene, kHome);
    ASSERT_EQ(game.quit(), 0);
    // Play and one Retry make two runs. A third would mean that the lifted finger had still set
    // off Retry.
    EXPECT_EQ(saved(game, kSettingsFile)["totalPlay"], 2);
}

TEST(MenusJourney, LeavingARunForHomeLeavesHomesHeroStanding) {
    Journey game;
    game.frames(kSettleFrames);
    const engine::Vec2 stand = heroPosition(game);
    openSelection(game);
    press(game, "Play");
    pauseTheRun(game);
    press(game, "Exit");
    // Home has two bodies, so a higher count would mean that some of the run's were left behind.
    EXPECT_THAT(game.look().bodies, SizeIs(2));
    EXPECT_NEAR((heroPosition(game) - stand).length(), 0, 0.5);
}

TEST(MenusJourney, PhonesAndTabletsLoadForFiveSeconds) {
    for (const auto& [device, pixels, image] : {
             std::tuple{"iphone", "1136x640", "Default-568h@2x.png"},
             std::tuple{"ipad", "1024x768", "Default-Landscape@2x~ipad.png"},
             std::tuple{"android", "960x640", "Default.png"},
         }) {
        SCOPED_TRACE(device);
        Journey game;
        game.options.device = device;
        game.options.pixels = pixels;
        // Home comes with frame 150, which at 30 frames a second is five seconds. One frame
        // earlier the loading image must still be alone on the screen.
        game.frames(149);
        const Sight loading = game.look();
        EXPECT_EQ(loading.scene, "");
        ASSERT_THAT(loading.images, SizeIs(1));
        EXPECT_EQ(loading.images[0].file, std::string("assets/Launch/") + image);
        // The picture has to fill the scene's width of 480, whatever the device's pixels.
        EXPECT_GT(loading.images[0].bounds.width(), 479);
        ASSERT_THAT(loading.texts, SizeIs(1));
        EXPECT_NEAR(loading.texts[0].bounds.center().y, 260, 0.01);

        game.frames();
        EXPECT_EQ(game.look().scene, kHome);
        // The loading text must leave together with its picture.
        EXPECT_FALSE(game.look().text(loading.texts[0].text));
    }
}

TEST(MenusJourney, InterstitialsBeginWithTheFirstRun) {
    LoopbackServer server;
    server.on("/page", {.body = "<p>Buy more</p>"});
    // In nlohmann/json a braced list of pairs that begin with a string becomes an object, and
    // other lists become arrays, so "type" holds an array with one entry.
    const engine::Json network = {{"name", "html_interstitial"},
                                  {"type", {"interstitial"}},
                                  {"enabled", true},
                                  {"weight", 1},
                                  {"networkParams", {{"requestUrl", server.url("/page")}}}};
    const engine::Json always = {{"prob", 1}, {"networks", {"html_interstitial"}}};
    const engine::Json document = {
        {"networks", {network}},
        {"types", {{"interstitials", {{"HomeScreen", always}, {"GameOverScreen", always}}}}}};
    server.on("/ads/nubogetaway-ads-and.json", {.body = document.dump()});

    Journey game;
    game.options.deployment = engine::Json{{"hosts", {{"files", server.url()}}}}.dump();
    const auto closesAnAd = [&] {
        // Waits first, so that a page still being fetched isn't taken for no page. The closing tap
        // follows in either case, and the result tells what was there before it.
        game.settle();
        const bool isShown = game.look().web.has_value();
        game.tap({520, 4});
        game.frames(5);
        return isShown;
    };
    game.settle();
    openSelection(game);
    press(game, "Back");
    // Home is set up for advertisements too, yet shows none before a run has been played. After
    // the run, both game over and home show one.
    EXPECT_FALSE(closesAnAd());

    openSelection(game);
    press(game, "Play");
    loseTheRun(game);
    EXPECT_TRUE(closesAnAd());
    press(game, "Menu");
    EXPECT_TRUE(closesAnAd());
}

TEST(MenusJourney, HomesRoundButtonsShareAndShowMoreGames) {
    LoopbackServer server;
    server.on("/", {.body = "<p>Our games</p>"});
    Journey game;
    // Only the address for the games is set, so the two buttons differ: sharing ends in an alert,
    // while the other opens the page.
    game.options.deployment = engine::Json{{"hosts", {{"games", server.url()}}}}.dump();
    game.frames(kSettleFrames);

    game.tap(menuFrames(game.look(), "bt_facebook").at(0).bounds.center());
    game.frames(5);
    EXPECT_EQ(game.look().alert.value().title, "FB-Error");
    game.answer(1);
    game.tap(menuFrames(game.look(), "bt_moregames").at(0).bounds.center());
    game.settle();
    EXPECT_EQ(game.look().web.value().url, server.url("/?from=nubogetaway"));
    // The journal is read here for the first time, so these two events are all that was logged
    // since the launch.
    EXPECT_THAT(game.journal().events, ElementsAre("facebookHome", "moreGames"));
}

} // namespace
} // namespace test
