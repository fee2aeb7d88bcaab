#include "support/Journey.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace test {
namespace {

TEST(LaunchJourney, TheSameSeedDateAndInputGiveTheSameScreen) {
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
    game.options.deployment = "{";
    game.frames(30);
    EXPECT_THAT(game.console(), testing::HasSubstr("deployment.json is unreadable"));
}

TEST(LaunchJourney, TheGameStartsAgainAfterBeingKilled) {
    Journey game;
    game.frames(30);
    const std::string scene = game.look().scene;
    game.kill();
    game.runUntil([&](const Sight& sight) { return sight.scene == scene; });
    EXPECT_EQ(game.quit(), 0) << game.console();
}

} // namespace
} // namespace test
