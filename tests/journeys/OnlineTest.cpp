/*
 * Plays whole journeys through the separately running game and checks what they leave outside it:
 * reminders, network requests, opened addresses, alerts and saved files. The helpers drive the
 * menus and hand back what is on screen, and the tests compare that with the journal, the loopback
 * servers' request lists or the saves. Options are read at a launch, so a test sets the time or
 * the deployment, and plants a save, before the command that starts the game.
 */
#include "engine/core/Files.hpp"
#include "engine/net/Url.hpp"
#include "journeys/Menus.hpp"
#include "support/Journey.hpp"
#include "support/LoopbackServer.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

// ElementsAre also checks the order, so the Saturday reminder must come last in the journal even
// when it is the first to fall due, as with 12 hours against a day.
auto areRemindersWithSaturdayIn(int seconds) {
    constexpr const char* kBasic = "Nubo needs your help! Come and play Nubo Getaway!";
    return ElementsAre(FieldsAre(kDay, kBasic), FieldsAre(6 * kDay, kBasic),
                       FieldsAre(7 * kDay, kBasic),
                       FieldsAre(seconds, "Hey! Today is Baturday and Bat Nubo is here to play"));
}

Sight playFirstRun(Journey& game) {
    openSelection(game);
    press(game, "Play");
    return loseTheRun(game);
}

// Needs the game over screen that the previous run ended on, since that is where Retry is pressed.
// It has the signature of `playFirstRun`, so that a test can loop over both.
Sight playAgain(Journey& game) {
    press(game, "Retry");
    return loseTheRun(game);
}

/// Taps Share and gives the alert that it ends in, after closing it.
std::optional<Sight::Alert> share(Journey& game) {
    // The alert is read before the answer, because button 1 closes it. The frames after that let
    // the screen come to rest for whatever the test does next.
    game.tap(menuFrames(game.look(), "bt_facebook").at(0).bounds.center());
    game.frames();
    game.settle();
    const auto alert = game.look().alert;
    game.answer(1);
    game.frames(kSettleFrames);
    return alert;
}

// Gives the text after the label, or "none" if no text starts with it. Two runs without a score
// would therefore compare equal and fail the test that wants them to differ.
std::string scoreOn(const Sight& gameOver) {
    constexpr std::string_view kLabel = "Score: ";
    for (const std::string& words : gameOver.words()) {
        if (words.starts_with(kLabel)) {
            return words.substr(kLabel.size());
        }
    }
    return "none";
}

TEST(OnlineJourney, EveryStartAndResumeLeavesFourRemindersOneOfThemForSaturdayAtElevenAndNoBadge) {
    Journey game;
    // Friday 23:00 is 12 hours before Saturday 11:00. On Saturday at 09:00 the reminder is
    // expected a week later, not in 2 hours: 7 days and 2 hours. Sunday 11:20:05 is 6 days less 20
    // minutes and 5 seconds, which is 1205 seconds.
    for (const auto& [now, untilSaturday] : {std::pair{"2026-01-09T23:00:00", 12 * kHour},
                                             {"2026-01-10T09:00:00", 7 * kDay + 2 * kHour},
                                             {"2026-01-11T11:20:05", 6 * kDay - 1205}}) {
        game.options.now = now;
        EXPECT_THAT(game.journal().reminders, areRemindersWithSaturdayIn(untilSaturday)) << now;
        game.frames(60);
        game.suspend();
        game.resume();
        // The 60 frames count as two seconds of game time, so Saturday is that much nearer, while
        // the other three are set afresh from the moment of resuming.
        EXPECT_THAT(game.journal().reminders, areRemindersWithSaturdayIn(untilSaturday - 2)) << now;
        game.quit();
    }

    // The Saturday reminder fell due while the game was closed, and put its badge up.
    game.options.now = "2026-01-17T11:10:00";
    // The first command launches the game at the new time; without it there would be nothing to
    // quit.
    game.frames();
    game.quit();
    EXPECT_EQ(saved(game, "notifications.json")["badge"], 0);
}

TEST(OnlineJourney, TheInstallationRegistersOnce) {
    LoopbackServer server;
    Journey game;
    game.options.deployment = Json{{"hosts", {{"shortLinks", server.url()}}}}.dump();
    // The first launch is refused with 503, the second tries again and succeeds, and the third
    // must send nothing, hence two requests from three launches.
    for (const int status : {503, 200, 200}) {
        server.on("/nubogetawayand-register", {.status = status});
        game.settle();
        // Killing gives no chance to save on the way out, so the success must already be on disk
        // by the time the game has settled.
        game.kill();
    }
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().back().target, "/nubogetawayand-register");
}

TEST(OnlineJourney, TheFifthGameOverAsksForARatingAndNoneDoesAfterOne) {
    Journey game;
    game.options.deployment = R"({"store": {"androidBundle": "org.example.nubo"}})";
    // With 3 plays planted, the first run is the fourth and stays quiet, and the retry is the
    // fifth and asks.
    plant(game, kSettingsFile, {{"totalPlay", 3}});
    EXPECT_FALSE(playFirstRun(game).alert);
    ASSERT_THAT(playAgain(game).alert,
                Optional(FieldsAre("Rate Nubo Getaway!", HasSubstr("Enjoying Nubo Getaway"),
                                   ElementsAre("Not now", "Let's do it!"))));
    // Buttons count from 1, so this is "Let's do it!".
    game.answer(2);
    EXPECT_THAT(game.journal().opened, ElementsAre("market://details?id=org.example.nubo"));
    game.quit();

    // The twelfth would ask again.
    Json settings = saved(game, kSettingsFile);
    // The saved settings go back with just the count changed, so whatever the rating left in them
    // still holds when the twelfth game over comes.
    settings["totalPlay"] = 11;
    plant(game, kSettingsFile, settings);
    EXPECT_FALSE(playFirstRun(game).alert);
}

TEST(OnlineJourney, SharePostsTheScoreOfEachRunAndLeavesNoSecretBehind) {
    const std::string secret = "s3cret";
    LoopbackServer graph(LoopbackServer::Scheme::Https);
    graph.on("/me/feed", {.body = R"({"id": "1"})"});
    Journey game;
    game.options.deployment = Json{{"hosts", {{"graph", graph.url()}}},
                                   {"tls", {{"caFile", graph.caFile()}}},
                                   {"social", {{"accessToken", secret}}},
                                   {"push", {{"release", {{"appSecret", secret}}}}}}
                                  .dump();

    std::vector<std::string> scores;
    for (const auto play : {playFirstRun, playAgain}) {
        // The score is read before sharing, while the game over screen is still as the run left
        // it.
        scores.push_back(scoreOn(play(game)));
        EXPECT_THAT(share(game),
                    Optional(FieldsAre("Share on Facebook", "Message posted!", ElementsAre("Ok"))));
        // One more post for each share. It is an ASSERT because `back()` below needs a request to
        // exist.
        ASSERT_EQ(graph.requests().size(), scores.size());
        const auto post = graph.requests().back();
        EXPECT_EQ(post.header("authorization"), "Bearer " + secret);
        EXPECT_THAT(engine::percentDecode(post.body),
                    HasSubstr("description=I just scored " + scores.back() + " on Nubo Getaway,"));
    }
    // With equal scores, a post that repeated the first run's score would pass unnoticed.
    EXPECT_NE(scores[0], scores[1]);
    game.quit();

    EXPECT_EQ(saved(game, kSettingsFile)["kZelFBDidLogin"], true);
    EXPECT_THAT(game.console(), Not(HasSubstr(secret)));
    // The walk covers the documents directory after the game has quit and saved. The deployment
    // file, which does hold the secret, lies beside that directory and is not visited. An entry
    // that cannot be read counts as empty.
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.documentPath(""))) {
        EXPECT_THAT(engine::readFile(file).value_or(""), Not(HasSubstr(secret))) << file;
    }
}

// No deployment is set, so the game is launched without one. The second tap shows that the first
// refusal does not change the answer.
TEST(OnlineJourney, AsShippedEveryTapOnShareSaysThatItIsNotSetUp) {
    Journey game;
    game.frames(kSettleFrames);
    for (int tap = 0; tap < 2; ++tap) {
        EXPECT_THAT(share(game),
                    Optional(FieldsAre("FB-Error", "Sharing is not set up.", ElementsAre("OK"))));
    }
}

} // namespace
} // namespace test
