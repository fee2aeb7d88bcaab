/*
 * Checks how achievements measure progress, get announced, and are stored and reported. The
 * condition tests feed values straight into the objects; the fixture tests post them to a manager
 * and read back its events, files and journal. The manager is built at first use, so a test must
 * set its table, options and planted file before that. A relaunch drops the manager but keeps the
 * disk, which separates stored state from state in memory.
 */
#include "engine/core/EventChannel.hpp"
#include "engine/core/Files.hpp"
#include "engine/device/Analytics.hpp"
#include "support/FakeGameNetwork.hpp"
#include "support/LibraryTest.hpp"
#include "support/LoopbackServer.hpp"
#include "zellibrary/progression/ZelAchievementsManager.hpp"
#include "zellibrary/progression/ZelAchievementsReporter.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zel {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Comparison = Condition::Comparison;

Condition sumOf(double target, bool persists = false) {
    return {.value = target, .cumulative = true, .persists = persists};
}

Achievement needing(Conditions conditions, int level = 0) {
    return {.level = level, .conditions = std::move(conditions)};
}

TEST(ConditionTest, ComparesTheLatestValueWithItsTarget) {
    const std::pair<Comparison, std::string> cases[] = {
        {Comparison::Equal, "-x--"},   {Comparison::NotEqual, "x-xx"},
        {Comparison::Greater, "--x-"}, {Comparison::GreaterOrEqual, "-xx-"},
        {Comparison::Lower, "x---"},   {Comparison::LowerOrEqual, "xx--"},
    };
    for (const auto& [comparison, expected] : cases) {
        // One condition takes all four values in turn, so a later value that fails must also clear
        // an earlier completion. The string "3" does not equal the number 3, so it meets only
        // NotEqual.
        Condition condition{.value = 3.0, .evalFunc = comparison};
        std::string met;
        for (const Condition::Value& value : std::vector<Condition::Value>{2.0, 3.0, 4.0, "3"}) {
            condition.evaluate(value);
            met += condition.completed ? 'x' : '-';
        }
        EXPECT_EQ(met, expected);
    }
}

TEST(ConditionTest, AGroupCountsOnlyWhileAllBeforeItAreMet) {
    Achievement achievement{.sequentialConditions = SequentialConditions{
                                {{"gear", {.value = 3.0, .evalFunc = Comparison::Equal}}},
                                {{"jump", sumOf(10)}, {"coin", sumOf(10, true)}}}};
    achievement.evaluate("jump", 5.0);
    EXPECT_EQ(getAchievementCompletePercent(achievement), 0);

    achievement.evaluate("gear", 3.0);
    achievement.evaluate("jump", 10.0);
    achievement.evaluate("coin", 4.0);
    // Groups weigh the same, and so do the conditions within a group: gear gives 100, the second
    // group 70, the whole 85. The persistent figure counts only what coin has kept, 40 halved.
    EXPECT_EQ(getAchievementCompletePercent(achievement), (100 + (100 + 40) / 2) / 2);
    EXPECT_EQ(getPersistAchievementCompletePercent(achievement), (0 + 40) / 2);

    // Breaking gear clears the jump sum of the later group, even though gear is met again at once.
    // Coin persists and goes on from 4 to 10, so only jump is missing.
    achievement.evaluate("gear", 4.0);
    achievement.evaluate("gear", 3.0);
    achievement.evaluate("coin", 6.0);
    EXPECT_FALSE(achievement.areConditionsMet());
    achievement.evaluate("jump", 10.0);
    EXPECT_TRUE(achievement.areConditionsMet());
}

TEST(ConditionTest, AnAbsentPartIsNotCountedButAnEmptyOneIs) {
    EXPECT_EQ(getAchievementCompletePercent({}), 100);
    Achievement achievement = needing({{"a", {.completed = true}}});
    EXPECT_EQ(getAchievementCompletePercent(achievement), 100);
    // A list without groups enters the average as 0, so the finished achievement falls to (100 +
    // 0) / 2.
    achievement.sequentialConditions.emplace();
    EXPECT_EQ(getAchievementCompletePercent(achievement), 50);
}

class AchievementsTest : public test::LibraryTest {
protected:
    // The listener is added after the manager exists, so an event sent during construction is not
    // recorded. Recorded events outlast a relaunch, as nothing clears them.
    ZelAchievementsManager& manager() {
        if (!manager_) {
            engine().analytics().start("");
            manager_.emplace(
                ZelAchievementsManager::Services{engine().events(), engine().console(),
                                                 engine().analytics(), library().tableFiles(),
                                                 library().settings(), library().gameNetwork()},
                table);
            listener_ = engine().events().listen<AchievementsEvent>([this](const auto& event) {
                const bool isLevelUp = event.phase == AchievementsEvent::Phase::LevelUp;
                events.push_back(isLevelUp ? "levelup" : std::to_string(event.achievements.size()));
            });
        }
        return *manager_;
    }

    void relaunch() {
        restart();
        manager_.reset();
    }

    Achievement& at(std::size_t position) {
        return *manager().getAchievementsForLevel(0).at(position);
    }

    std::filesystem::path file() const { return documentPath(ZelAchievementsManager::kFileName); }
    void plant(std::string_view content) const {
        ASSERT_TRUE(engine::replaceFile(file(), content));
    }

    std::optional<ZelAchievementsManager::Config> table;
    std::vector<std::string> events; ///< "levelup", or how many were completed.

private:
    std::optional<ZelAchievementsManager> manager_;
    engine::Subscription listener_;
};

TEST_F(AchievementsTest, OnlyTheCurrentSetMakesProgressAndALevelEndsWithItsLastAchievement) {
    const Conditions coins{{"coin", sumOf(100)}};
    // The set size is 2 and the second entry belongs to level 1, so level 0 holds entries 0, 2 and
    // 3. The first two form the current set; the last one is at(2).
    table = {{needing(coins), needing(coins, 1), needing(coins), needing(coins)}, 2};
    for (const auto& [amount, percent] : {std::pair{30.0, 30}, {50.0, 80}, {20.0, 100}}) {
        EXPECT_THAT(events, IsEmpty());
        manager().postEvent("coin", amount);
        EXPECT_EQ(getAchievementCompletePercent(at(0)), percent);
    }
    // Neither another coin nor updateLevel brings in the next set: the third achievement stays at
    // 0 and the level stays open until updateCurrentAchievements is called.
    manager().postEvent("coin", 1.0);
    manager().updateLevel();
    EXPECT_THAT(events, ElementsAre("2"));
    EXPECT_THAT(manager().getCurrentCompletedAchievements(), SizeIs(2));
    EXPECT_EQ(getAchievementCompletePercent(at(2)), 0);

    manager().updateCurrentAchievements();
    manager().forceCompleteAchievement(manager().getCurrentAchievements(true).achievements.at(0));
    manager().updateLevel();
    EXPECT_THAT(events, ElementsAre("2", "1", "levelup"));
    EXPECT_THAT(engine().analytics().takeJournal(),
                ElementsAre("objectiveOpen", "objectiveOpen", "objectiveComplete",
                            "objectiveComplete", "objectiveOpen", "objectiveComplete"));

    relaunch();
    EXPECT_EQ(manager().getCurrentLevel(), 1);
    manager().setCurrentLevel(2);
    manager().updateLevel();
    EXPECT_EQ(manager().getCurrentLevel(), 2) << "a level without achievements never ends";
}

TEST_F(AchievementsTest, FlagsAndPersistentProgressOutlastAStartButNotAReset) {
    table = {
        {needing({{"coin", sumOf(10, true)}, {"jump", sumOf(10)}}), needing({{"jump", sumOf(1)}})},
        2};
    manager().postEvent("coin", 4.0);
    manager().postEvent("jump", 4.0);
    relaunch();
    // The table grows before the next manager is built, so the saved state must be merged into it:
    // new conditions and achievements appear beside the restored values.
    table->achievements[0].conditions->emplace("glide", sumOf(1));
    table->achievements.push_back({.details = {{"title", "New"}}});

    EXPECT_TRUE(at(0).open);
    EXPECT_EQ(at(0).conditions->at("coin").accumulatedValue, 4);
    EXPECT_EQ(at(0).conditions->at("jump").accumulatedValue, 0);
    EXPECT_THAT(*at(0).conditions, SizeIs(3));
    EXPECT_TRUE(at(1).completed);
    EXPECT_EQ(at(2).details, R"({"title": "New"})"_json);

    manager().setCurrentLevel(3);
    manager().reset();
    relaunch();
    EXPECT_EQ(manager().getCurrentLevel(), 0);
    EXPECT_EQ(getAchievementCompletePercent(at(0)), 0);
    EXPECT_FALSE(at(1).completed || at(1).open);
}

TEST_F(AchievementsTest, AListOfTheGamesOwnIsStoredAndReadWhole) {
    table = {
        {{.details = R"({"tags": ["a", "b", "c"]})"_json}, {.details = R"({"tags": ["d"]})"_json}},
        2};
    at(0).details["tags"] = R"(["x"])"_json;
    engine().suspend();
    EXPECT_EQ(Json::parse(engine::readFile(file()).value())[0]["tags"], R"(["x"])"_json);

    relaunch();
    // A list in the file replaces the table's list. Merged by position, "x" over "a", "b", "c"
    // would leave "b" and "c" behind, and an empty list could not clear "d".
    plant(R"([{"tags": ["x"]}, {"tags": []}])");
    EXPECT_EQ(at(0).details["tags"], R"(["x"])"_json);
    EXPECT_EQ(at(1).details["tags"], Json::array());
}

TEST_F(AchievementsTest, ADamagedFileIsReadPieceByPieceAndWhatIsNotUnderstoodStays) {
    table = {{needing({{"coin", sumOf(10, true)}}), needing({{"jump", sumOf(1)}})}, 2};
    // Each field is judged alone. The level, comparison and target are unusable, so those of the
    // table stand, while the sum of 7 is taken: 3 more coins reach 10. The null leaves the second
    // achievement as the table has it.
    plant(R"([
        {"level": "x", "sequentialConditions": 5, "note": 1, "conditions":
            {"junk": [], "coin": {"accumulatedValue": 7, "evalFunc": "evalOdd", "value": []}}},
        null, "stray", {"level": 4, "completed": true}])");
    manager().postEvent("coin", 3.0);
    manager().postEvent("jump", 1.0);
    EXPECT_THAT(events, ElementsAre("1", "1"));

    relaunch();
    // Without a table the file still supplies the achievement of level 4. Entries are matched by
    // position, so the stray string has to keep its place in the saved list, or those after it
    // would shift.
    table.reset();
    EXPECT_THAT(manager().getCurrentAchievements().achievements, IsEmpty());
    EXPECT_THAT(takeConsole(), HasSubstr("init - configZelAchievementsManager not found!"));
    EXPECT_TRUE(manager().getAchievementsForLevel(4).at(0)->completed);
    const Json saved = Json::parse(engine::readFile(file()).value());
    EXPECT_EQ(saved[0]["note"], 1);
    EXPECT_EQ(saved[0]["conditions"]["junk"], Json::array());
    EXPECT_EQ(saved[2], "stray");

    relaunch();
    plant(R"({"no": "list"})");
    manager();
    EXPECT_THAT(takeConsole(), HasSubstr("is damaged and was moved to"));
}

TEST_F(AchievementsTest, OneThatTheGameNetworkKnowsIsCompleteOnlyOnceItIsReported) {
    test::LoopbackServer graph(test::LoopbackServer::Scheme::Https);
    graph.on("/me", {.body = R"({"id": "9"})"});
    options.http.caFile = graph.caFile();
    options.deployment =
        engine::Deployment({{"hosts.graph", graph.url()}, {"social.accessToken", "t"}});
    options.gameNetwork = std::make_shared<test::FakeGameNetwork>();
    // Listing the ID here makes the achievement wait for a report; those in the other tests carry
    // no ID and complete at once.
    config.configZelGameNetwork->achievements["rich"] = {};
    table = {{{.achievementID = "rich",
               .facebookURL = "page",
               .conditions = Conditions{{"coin", sumOf(1)}}}},
             1};
    ZelFB social(engine().socialNetwork(), engine().http(), engine().dialogs(), engine().console(),
                 library().settings(), {.appToken = "a", .graphOrigin = graph.url()});
    ZelAchievementsReporter reporter(engine().events(), library().gameNetwork(), social);
    const auto settle = [this] {
        runFrames();
        engine().http().settle();
    };

    // With the reporter off, the completion is announced but never reported, so updateLevel finds
    // the level unfinished. Once the reporter listens again, the same achievement completes a
    // second time, which explains the two "1" entries before the level-up.
    reporter.shutdown();
    manager().postEvent("coin", 1.0);
    manager().updateLevel();
    reporter.init();
    manager().postEvent("coin", 1.0);
    manager().updateLevel();
    settle();
    EXPECT_THAT(events, ElementsAre("1", "1", "levelup"));
    EXPECT_THAT(engine().analytics().takeJournal(), testing::Contains("objectiveComplete-rich"));
    EXPECT_THAT(graph.requests(), IsEmpty()) << "the player has never logged in";

    social.login();
    settle();
    // Forcing a finished achievement announces it again, and with the player logged in the report
    // now reaches the graph server. The 9 in its path comes from the reply to /me; the token is
    // the appToken given above, not social.accessToken.
    manager().forceCompleteAchievement(manager().getAchievementsForLevel(0).at(0));
    settle();
    ASSERT_THAT(graph.requests(), SizeIs(2));
    EXPECT_EQ(graph.requests()[1].target, "/9/achievements?achievement=page&access_token=a");
}

} // namespace
} // namespace zel
