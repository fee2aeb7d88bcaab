/*
 * Starts the game under good and bad conditions and checks that it comes up, reports what it found
 * and quits with status 0. Each test prepares options or files before the first call that runs
 * frames, so that the start meets them. The evidence is then read from the console and the
 * document folder, where a rejected save must survive under a new name. Checks of rewritten saves
 * come after the quit.
 */
#include "engine/core/Files.hpp"
#include "journeys/Menus.hpp"
#include "support/Fifo.hpp"
#include "support/Journey.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace test {
namespace {

TEST(LaunchJourney, TheSameSeedDateAndInputGiveTheSameScreen) {
    // Each call plays in a Journey of its own. The raw reply to "look" is compared as text, so a
    // difference in anything it reports fails the test, not just in the parts that Sight offers.
    const auto play = [] {
        Journey game;
        game.frames(45);
        game.tap({240, 160});
        game.frames(10);
        return game.send("look");
    };
    EXPECT_EQ(play(), play());
}

TEST(LaunchJourney, AnUnreadableDeploymentIsReportedAndTheGameRuns) {
    Journey game;
    // A lone brace is JSON that breaks off. The 30 frames that follow must still run.
    game.options.deployment = "{";
    game.frames(30);
    EXPECT_THAT(game.console(), testing::HasSubstr("deployment.json is unreadable"));
}

// The console is read once after both starts, so two finds of a warning mean one for each start.
TEST(LaunchJourney, AsShippedEachStartNamesOnceWhatIsNotSetAndPrintsNoError) {
    const std::string warnings[] = {
        "WARNING : ZelAds : init - no ads, since the deployment value hosts.files is not set\n",
        "WARNING : ZelRegister : register - not registered, since the deployment value "
        "hosts.shortLinks is not set\n",
    };
    Journey game;
    for (int start = 0; start < 2; ++start) {
        game.frames(30);
        game.settle();
        EXPECT_EQ(game.quit(), 0);
    }
    const std::string console = game.console();
    for (const std::string& warning : warnings) {
        std::size_t count = 0;
        // Resuming one character after the last find makes the loop move on; find returns npos
        // once no further copy follows, which ends it.
        for (auto at = console.find(warning); at != std::string::npos;
             at = console.find(warning, at + 1)) {
            ++count;
        }
        EXPECT_EQ(count, 2) << warning;
    }
    EXPECT_THAT(console, testing::Not(testing::ContainsRegex("ERROR|Error")));
}

TEST(LaunchJourney, TheGameStartsAgainAfterBeingKilled) {
    Journey game;
    game.frames(30);
    const std::string scene = game.look().scene;
    game.kill();
    // Waits for the scene instead of counting frames, since only reaching it again matters here,
    // not how long that takes.
    game.runUntil([&](const Sight& sight) { return sight.scene == scene; });
    EXPECT_EQ(game.quit(), 0) << game.console();
}

TEST(LaunchJourney, DamagedSavesAreSetAsideAndTheGameStartsAfresh) {
    // This text is neither JSON nor a database, so it damages all three saves alike.
    const std::string damage = "not what it should be";
    const std::vector<std::string> saves{"ZelSettingsFile.json", "ZelCreditsFile.json", "data.db"};
    Journey game;
    for (const std::string& save : saves) {
        ASSERT_TRUE(engine::replaceFile(game.documentPath(save), damage));
    }
    game.frames(30);
    EXPECT_EQ(game.look().scene, "Screens.ScreenHome.ScreenHome");
    EXPECT_EQ(game.quit(), 0) << game.console();
    for (const std::string& save : saves) {
        // The bytes must be unchanged under the new name: a damaged save is kept, not repaired or
        // deleted.
        EXPECT_EQ(engine::readFile(game.documentPath(save + ".damaged")), damage) << save;
        EXPECT_THAT(game.console(), testing::HasSubstr(save + " is damaged and was moved to"));
    }
}

TEST(LaunchJourney, WhatIsNoRegularFileOrTooLargeIsSetAsideOrIgnoredAndTheGameStartsAfresh) {
    Journey game;
    // Opening a FIFO for reading normally blocks until somebody writes to it. A start that simply
    // opened these two paths would hang, so the kind of file has to be checked first.
    const Fifo settings(game.documentPath("ZelSettingsFile.json"));
    const Fifo deployment(game.deploymentPath());
    ASSERT_TRUE(engine::replaceFile(game.documentPath(kCreditsFile), "{}"));
    // One byte above the limit is the smallest size that must be refused. Growing the file fills
    // it with zero bytes after the "{}".
    std::filesystem::resize_file(game.documentPath(kCreditsFile), engine::kMaxFileBytes + 1);
    // Puts a plain file where the game needs a directory.
    ASSERT_TRUE(engine::replaceFile(game.documentPath("cache"), ""));
    game.frames(30);
    EXPECT_EQ(game.look().scene, "Screens.ScreenHome.ScreenHome");
    EXPECT_EQ(game.quit(), 0) << game.console();

    const std::string console = game.console();
    EXPECT_THAT(console, testing::HasSubstr("ZelSettingsFile.json is not a regular file and was "
                                            "moved to"));
    EXPECT_THAT(console, testing::HasSubstr("ZelCreditsFile.json is larger than 16 MiB and was "
                                            "moved to"));
    // Both saves exist as readable files again after the quit, written afresh in place of what was
    // moved away.
    for (const auto save : {kSettingsFile, kCreditsFile}) {
        EXPECT_TRUE(engine::readFile(game.documentPath(save)).has_value()) << save;
    }
    EXPECT_THAT(console,
                testing::HasSubstr("deployment.json is not a regular file and is ignored"));
    EXPECT_THAT(console, testing::HasSubstr("cache is not a directory and was moved to"));
    EXPECT_TRUE(std::filesystem::is_directory(game.documentPath("cache")));
}

TEST(LaunchJourney, ABalanceThatNoPlayLeavesIsSetAsideAndTheDefaultIsShown) {
    Journey game;
    // The coins are the lowest value of a signed 64-bit integer, which has no positive
    // counterpart, so negating it would overflow. The second entry is an ordinary negative number.
    const std::string damaged = R"({"kCreditCoins": -9223372036854775808, "kCreditExtraLife": -3})";
    ASSERT_TRUE(engine::replaceFile(game.documentPath(kCreditsFile), damaged));
    game.frames(kSettleFrames);
    press(game, "Shop");
    const Sight shop = game.look();
    EXPECT_TRUE(shop.text("0")) << testing::PrintToString(shop.words());
    // No word may hold a minus sign, which covers the -3 as well as the coins.
    EXPECT_THAT(shop.words(), testing::Not(testing::Contains(testing::HasSubstr("-"))));
    EXPECT_EQ(game.quit(), 0) << game.console();

    // The set-aside copy equals the planted text exactly, while the save itself now holds the
    // default of 0.
    EXPECT_EQ(engine::readFile(game.documentPath(std::string(kCreditsFile) + ".damaged")), damaged);
    EXPECT_EQ(saved(game, kCreditsFile)["kCreditCoins"], 0);
    EXPECT_THAT(game.console(),
                testing::HasSubstr("The balance -9223372036854775808 of kCreditCoins is damaged"));
}

} // namespace
} // namespace test
