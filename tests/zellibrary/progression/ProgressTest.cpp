/*
 * Checks the managers for scores, levels, lives, experience, trials and upgradable items, plus the
 * score normalizer. Most fixtures have a helper that builds a new manager on every call over the
 * same settings, so whatever carries over from one statement to the next has gone through storage,
 * even without a restart. Several tests plant damaged records and expect each unusable field to
 * fall back to its default while the rest is kept. Misconfigured rules must throw an exact
 * message.
 */
#include "engine/core/EventChannel.hpp"
#include "support/FakeGameNetwork.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/progression/ZelGameLevelsManager.hpp"
#include "zellibrary/progression/ZelGameLivesManager.hpp"
#include "zellibrary/progression/ZelHighScoresManager.hpp"
#include "zellibrary/progression/ZelPlayerLevelManager.hpp"
#include "zellibrary/progression/ZelScoreNormalizer.hpp"
#include "zellibrary/progression/ZelTrialsManager.hpp"
#include "zellibrary/progression/ZelUpgradableItems.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace zel {
namespace {

using engine::Json;
using std::chrono::years;
using test::throwsError;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using testing::SizeIs;

class HighScoresTest : public test::LibraryTest {
protected:
    HighScoresTest() {
        options.device = engine::DeviceInfo::iphone();
        options.gameNetwork = network;
        config.configZelGameNetwork->leaderboards["board"] = {.gamecenterID = "gc"};
    }

    ZelHighScoresManager with(ZelHighScoresManager::Category category) {
        return {library().settings(), library().gameNetwork(), {{{"run", std::move(category)}}}};
    }

    // The constructor can use this member although it is declared later, because member
    // initializers run before the constructor body. The test keeps its own share so that it can
    // read the posted scores.
    std::shared_ptr<test::FakeGameNetwork> network = std::make_shared<test::FakeGameNetwork>();
};

TEST_F(HighScoresTest, KeepsTheLatestAndTheBestAcrossAStartAndPostsEveryScore) {
    // The size limits both lists on their own. Latest scores stand newest first, so 9 has dropped
    // out there while it still leads the best; the final 1 misses the best list but is posted all
    // the same.
    const ZelHighScoresManager::Category category{
        .leaderboard = {{"board"}}, .sort = kSortDescending, .size = 3};
    for (const int score : {5, 9, 7, 8, 1}) {
        with(category).addScoreToCategory("run", score);
    }
    restart();
    EXPECT_THAT(with(category).getInfoForCategory("run"),
                FieldsAre(ElementsAre(1, 8, 7), ElementsAre(9, 8, 7)));
    EXPECT_THAT(network->scores, SizeIs(5));
}

TEST_F(HighScoresTest, ANewCategoryStartsWithItsInitialScoresAndNeedsAnOrder) {
    EXPECT_THAT([&] { with({}).getScoresForCategory("run"); },
                throwsError("ERROR : ZelHighScoreManager : sortScore - function expected got nil "
                            "instead"));
    // Initial scores keep their given order in the list of latest scores and are sorted only for
    // the high scores.
    auto scores = with({.initialScores = {100, 50}, .sort = kSortAscending});
    EXPECT_THAT(scores.getScoresForCategory("run"), ElementsAre(100, 50));
    EXPECT_THAT(scores.getHighScoresForCategory("run"), ElementsAre(50, 100));
}

TEST_F(HighScoresTest, AnOrderNamedAtRunTimeIsKeptAndAnUnknownOneIsRefused) {
    // The game reads the name into a buffer of its own, which it then reuses.
    std::string name = "kSortDescending";
    auto scores = with({.sort = name});
    // Both names have 15 characters, so the assignment overwrites the same buffer. A manager that
    // held only a view of the name would now find an unknown order and throw.
    name = "kSortSideways!!";
    scores.addScoreToCategory("run", 1);
    scores.addScoreToCategory("run", 2);
    EXPECT_THAT(scores.getHighScoresForCategory("run"), ElementsAre(2, 1));

    EXPECT_THAT([&] { with({.sort = name}).addScoreToCategory("run", 3); },
                throwsError("ERROR : ZelHighScoreManager : sortScore - function expected got "
                            "string instead"));
}

TEST_F(HighScoresTest, RecordsAreOrderedByTheGameAndDamagedOnesNeverReachIt) {
    // The order below calls at("time") and get<int>(), which would throw on the 3 and on the time
    // "x", so both must be dropped before sorting. The category "old" is not configured but stays
    // in the record.
    library().settings().write(kHighScoresSettingsKey, R"({"old": 1,
        "run": {"scores": "x", "highScores": [3, {"time": "x"}, {"time": 20}]}})"_json);
    auto scores =
        with({.leaderboard = {{"board", "time"}}, .sort = [](const Json& a, const Json& b) {
                  return a.at("time").get<int>() < b.at("time").get<int>();
              }});
    scores.addScoreToCategory("run", {{"time", 12}, {"hero", "nubo"}});
    EXPECT_EQ(library().settings().read(kHighScoresSettingsKey), R"({"old": 1, "run": {
        "scores": [{"time": 12, "hero": "nubo"}],
        "highScores": [{"time": 12, "hero": "nubo"}, {"time": 20}]}})"_json);
    EXPECT_THAT(network->scores, ElementsAre(Pair("gc", 12)));
}

TEST(ScoreNormalizerTest, GivesTheNextRungAndTheBucket) {
    // The result lies strictly above the score, so 20 gives 25 and not 20. The exception is the
    // top: 5000 gets the highest rung, 1000.
    for (const auto& [score, rung] :
         {std::pair{0, 1}, {19, 20}, {20, 25}, {50, 60}, {100, 120}, {200, 300}, {5000, 1000}}) {
        EXPECT_EQ(ZelScoreNormalizer::normalize(score), rung);
    }
    EXPECT_EQ(ZelScoreNormalizer::normalize(195, {.scale = 10}), 200);
    // A bucket is named after its lower bound: 49 falls into "45+", and 99 still into "50+", as
    // the next one starts at 100. Below 20 the count stands for itself.
    for (const auto& [count, bucket] :
         {std::pair{19, "19"}, {20, "20+"}, {49, "45+"}, {99, "50+"}, {100, "100+"}}) {
        EXPECT_EQ(ZelScoreNormalizer::normalizePlayCount(count), bucket);
    }
}

class LevelsTest : public test::LibraryTest {
protected:
    ZelGameLevelsManager levels() {
        return {library().settings(),
                {.levels = {{.name = "wood"}, {.locked = true}, {.name = "cave", .locked = true}}}};
    }
};

TEST_F(LevelsTest, MovesWithinTheListAndKeepsPlaceLocksAndTheGamesFieldsAcrossAStart) {
    EXPECT_FALSE(levels().goToPreviousLevel());
    EXPECT_FALSE(levels().goToNextLevel());
    // The second level is locked, so the plain call before this one fails, and unlock both opens
    // it and moves there. Locking "moon" further down must change nothing, as no level has that
    // name.
    EXPECT_TRUE(levels().goToNextLevel(/*unlock=*/true));
    levels().getLevel()->savedInfos["stars"] = 3;
    levels().setLevelLockedByName("wood", true);
    levels().setLevelLockedByName("moon", true);
    restart();

    const auto level = levels().getLevel().value();
    EXPECT_THAT(std::tie(level.previousIndex, level.index, level.nextIndex), FieldsAre(1, 2, 3));
    EXPECT_EQ(level.savedInfos, R"({"locked": false, "stars": 3})"_json);
    EXPECT_FALSE(levels().goToPreviousLevel());

    // setLevel enters a locked level, unlike the step back to the locked "wood" above. At the end
    // of the list unlock cannot help, as there is no next level to open.
    levels().setLevel("cave");
    EXPECT_FALSE(levels().goToNextLevel(/*unlock=*/true));
    EXPECT_EQ(levels().getLevelForName("cave")->nextIndex, std::nullopt);
    EXPECT_TRUE(levels().goToPreviousLevel());
    EXPECT_THAT([&] { levels().setLevel("moon"); },
                throwsError("ERROR : ZelGameLevelsManager : setLevel - number expected got nil "
                            "instead."));
}

TEST_F(LevelsTest, ADamagedRecordIsReadPieceByPiece) {
    // An unreadable place means level 1. The 7 and the lock "no" give way to the configured locks,
    // while the stars beside "no" survive, and so does the fourth entry, which has no configured
    // level.
    library().settings().write("ZelGameLevelsManager", R"({"currentLevel": [], "levels":
        [7, {"locked": false}, {"locked": "no", "stars": 2}, {"locked": true}]})"_json);
    EXPECT_EQ(levels().getLevel()->index, 1);
    EXPECT_EQ(library().settings().read("ZelGameLevelsManager")["levels"], R"([{"locked": false},
        {"locked": false}, {"locked": true, "stars": 2}, {"locked": true}])"_json);

    // No level has this index, and adding 1 to it to find the next one would overflow an int.
    levels().setLevel(std::numeric_limits<int>::max());
    EXPECT_FALSE(levels().getLevel() || levels().goToNextLevel() || levels().goToPreviousLevel());
}

using LivesTest = test::EngineTest;

TEST_F(LivesTest, StayWithinTheirBoundsAndAnnounceChangesAndTheEnd) {
    std::vector<std::string> heard;
    const auto listener = engine().events().listen<LivesEvent>([&](const LivesEvent& event) {
        const char* change = event.increased ? "up" : "down";
        heard.push_back(fmt::format(
            "{} {}", event.phase == kLivesEventPhaseEnded ? "ended" : change, event.lives));
    });
    // The start value may exceed the maximum: the reset caps it at 5, hence "down 5", while
    // initialLives still gives 7. Adding the largest int to 3 must stop at 5 without overflowing.
    // Falling to 0 sends a change and an end; a further decrease at 0 sends only the end.
    ZelGameLivesManager lives(engine().events(), {.lives = 7, .maxLives = 5});
    lives.resetLives();
    lives.decreaseLives(2);
    lives.increaseLives(std::numeric_limits<int>::max());
    lives.decreaseLives(9);
    lives.decreaseLives();
    EXPECT_THAT(heard, ElementsAre("down 5", "down 3", "up 5", "down 0", "ended 0", "ended 0"));
    EXPECT_EQ(lives.initialLives(), 7);
}

class PlayerLevelTest : public test::LibraryTest {
protected:
    ZelPlayerLevelManager player(ZelPlayerLevelManager::Options rules = {}) {
        return {library().settings(), engine().events(), engine().console(), std::move(rules)};
    }
};

TEST_F(PlayerLevelTest, ClimbsOneLevelAtATimeAndKeepsItsOwnRulesAcrossAStart) {
    std::vector<std::string> heard;
    const auto listener = engine().events().listen<PlayerLevelEvent>([&](const auto& event) {
        const bool isLevel = event.phase == PlayerLevelEvent::Phase::LevelIncrease;
        heard.push_back(fmt::format("{} {}: {:g} of {:g}, {:g} of {:g}", isLevel ? "level" : "gain",
                                    event.currentLevel, event.currentExperience,
                                    event.experienceToLevelUp, event.currentExperienceDelta,
                                    event.experienceDeltaToLevelUp));
    });
    // Each step to the next threshold is 1.32 times the last: 1500, 1980, 2613.6. A level event
    // carries the threshold just crossed, not the full 5000, which comes in the final gain event.
    // The negative amount is ignored without an event.
    player().increaseExperience(5000);
    player().increaseExperience(-10);
    player().setCurrentExperience(4000);
    EXPECT_THAT(heard, ElementsAre("level 2: 1500 of 3480, 0 of 1980",
                                   "level 3: 3480 of 6093.6, 0 of 2613.6",
                                   "gain 3: 5000 of 6093.6, 1520 of 2613.6",
                                   "gain 3: 4000 of 6093.6, 520 of 2613.6"));
    restart();
    // The stored rules win over the new ones: 4000 + 2100 = 6100 passes 6093.6 and reaches level 4
    // despite the maximum of 3, and the next threshold still follows 1.32.
    auto later = player({.maxLevel = 3, .base = 9});
    later.increaseExperience(2100);
    EXPECT_EQ(later.getLevel(), 4);
    EXPECT_DOUBLE_EQ(later.getExperienceToLevelUp(), 9543.552);
    EXPECT_EQ(player({.key = "other"}).getLevel(), 1);
}

TEST_F(PlayerLevelTest, ACurveThatDoesNotGrowIsRefused) {
    using Options = ZelPlayerLevelManager::Options;
    // NaN fails every ordered comparison, so testing for base < 1 would let it through. An initial
    // experience of 1500 equals the default first threshold, which leaves no room to grow.
    for (const Options& flat : {Options{.base = 0}, Options{.base = 0.99},
                                Options{.base = std::numeric_limits<double>::quiet_NaN()},
                                Options{.initialExperience = 1500}}) {
        EXPECT_THAT([&] { player(flat); },
                    throwsError("ERROR : ZelPlayerLevelManager : new - the thresholds must grow: "
                                "base must be 1 or more, and initialExperienceToLevelUp above "
                                "initialExperience"))
            << flat.base;
    }
    // The refusal must come before anything is written, or the bad rules would be stored and win
    // at the next start.
    EXPECT_TRUE(library().settings().read("ZelPlayerLevelManager").is_null());

    auto even = player({.base = 1});
    even.setCurrentExperience(4000);
    EXPECT_EQ(even.getLevel(), 3);
    EXPECT_EQ(even.getExperienceToLevelUp(), 4500);
}

TEST_F(PlayerLevelTest, AtTheHighestLevelExperienceIsKeptAsGiven) {
    auto capped = player({.maxLevel = 2});
    capped.setCurrentExperience(50'000);
    capped.setLevel(3);
    capped.setLevel(-1);
    EXPECT_EQ(capped.getLevel(), 2);
    EXPECT_EQ(capped.getCurrentExperience(), 50'000);
    EXPECT_EQ(capped.getExperienceDelta(), 48'500);
}

TEST_F(PlayerLevelTest, ThresholdsThatWereNeverReachedLieOnTheCurveUnlessExtrapolated) {
    player().setLevel(4);
    EXPECT_DOUBLE_EQ(player().getExperienceToLevelUp(), 9543.552);
    // Extrapolation from level 2 repeats that level's step of 1980 in a straight line, giving
    // 7440, where the curve gives 9543.552.
    EXPECT_DOUBLE_EQ(player().calculateExperienceForLevel(5, 2), 1500 + 3 * 1980);
    // Level 0 is accepted, unlike -1, and takes the experience down with it. Had the experience of
    // level 4 stayed, 1600 more would leave the player at 4 and not at 2.
    player().setLevel(0);
    player().increaseExperience(1600);
    EXPECT_EQ(player().getLevel(), 2);
}

TEST_F(PlayerLevelTest, ADamagedRecordIsReadPieceByPiece) {
    // With the experience unreadable, the player gets the threshold of the stored level 3, 3480.
    // Adding 3000 gives 6480, which passes 6093.6 and reaches level 4.
    library().settings().write("ZelPlayerLevelManager", R"({"currentLevel": 3, "kept": 1,
        "currentExperience": "x", "experienceForLevel": [], "experienceProgression": 0,
        "initialLevel": -2147483648, "maxLevel": {}})"_json);
    player().increaseExperience(3000);
    EXPECT_EQ(player().getLevel(), 4);
    EXPECT_DOUBLE_EQ(player().getCurrentExperience(), 6480);
    EXPECT_EQ(player().savedInfo()["kept"], 1);
}

TEST_F(PlayerLevelTest, AStoredCurveThatDoesNotGrowIsDamagedAndTheConfiguredOneIsUsed) {
    int levelsClimbed = 0;
    const auto listener = engine().events().listen<PlayerLevelEvent>([&](const auto& event) {
        levelsClimbed += event.phase == PlayerLevelEvent::Phase::LevelIncrease ? 1 : 0;
    });
    // The threshold of level 3 was laid on the flat curve, and is as damaged as it.
    for (const Json& flat : {R"({"experienceProgression": {"params": {"base": 0}},
                                 "experienceForLevel": {"3": 1500}})"_json,
                             R"({"initialExperience": 1500})"_json}) {
        SCOPED_TRACE(flat.dump());
        library().settings().write("ZelPlayerLevelManager", flat);
        takeConsole();
        levelsClimbed = 0;
        // 1500 reaches level 2 and no further. With the stored threshold of 1500 for level 3 the
        // player would have climbed twice.
        player().increaseExperience(1500);
        EXPECT_EQ(levelsClimbed, 1);
        EXPECT_EQ(player().getLevel(), 2);
        EXPECT_DOUBLE_EQ(player().getExperienceToLevelUp(), 3480);
        // Three managers were built since the console was emptied, yet the warning stands there
        // once: the first one has already repaired the record.
        EXPECT_EQ(takeConsole(),
                  "WARNING : ZelPlayerLevelManager : new - The curve of ZelPlayerLevelManager is "
                  "damaged, as its thresholds do not grow; the configured curve is used.\n");
    }
}

class TrialsTest : public test::LibraryTest {
protected:
    TrialsTest() { config.configZelCredits = {{.name = "tries"}}; }

    ZelTrialsManager trials(ZelTrialsManager::Options rules = {}) {
        rules.trialsCredit = "tries";
        return {library().credits(), library().settings(), engine().clock(), std::move(rules)};
    }

    /// The balance after `time` has passed and the refill was checked.
    Balance after(std::chrono::seconds time, const ZelTrialsManager::Options& rules = {}) {
        // The manager is built before the clock moves, so that a first run has a starting time to
        // count from. Building it refills nothing; only check() does.
        auto refill = trials(rules);
        engine().clock().shiftCalendar(time);
        refill.check();
        return library().credits().getCredits("tries").value();
    }
};

TEST_F(TrialsTest, WholePeriodsRefillUpToTheMaximumAlsoWhileTheGameIsClosed) {
    // A period lasts 10 seconds and gives one trial. If the 5 seconds left over counted, the 9
    // that follow would make 14 and a fourth trial. The 47 trials missing up to 50 take 470
    // seconds.
    EXPECT_EQ(after(35s), 3);
    EXPECT_EQ(after(9s), 3) << "the five seconds left over are dropped";
    EXPECT_EQ(trials().timeToUpdate(), 1s);
    EXPECT_EQ(trials().timeToFullTrials(), 470s);

    // The last refill was 35 seconds after the first launch and the new launch comes at 55, so the
    // update is 10 seconds overdue. Two whole periods at 20 trials turn 3 into 43.
    restart();
    *options.launchTime += 55;
    EXPECT_EQ(trials().timeToUpdate(), -10s);
    EXPECT_EQ(after(0s, {.trialsForUpdate = 20}), 43);
    EXPECT_EQ(after(10s, {.trialsForUpdate = 20}), 50);
    EXPECT_TRUE(trials().isMaxed());
    // A balance above the maximum is left alone; the cap limits only what a refill adds.
    library().credits().setCredits("tries", 60);
    EXPECT_EQ(after(10s), 60);
}

TEST_F(TrialsTest, RulesThatCannotRefillACreditAreRefused) {
    const std::pair<ZelTrialsManager::Options, std::string> cases[] = {
        {{}, "trialsCredit must name a credit"},
        {{.trialsCredit = "tires"}, "trialsCredit must name a credit: ZelCredits holds no tires"},
        {{.trialsCredit = "tries", .trialsForUpdate = 0},
         "updateTime and trialsForUpdate must be above 0"},
        {{.trialsCredit = "tries", .updateTime = 0s},
         "updateTime and trialsForUpdate must be above 0"},
    };
    for (const auto& [rules, text] : cases) {
        // The constructor is called directly because trials() would overwrite the credit name
        // under test.
        const auto make = [&, &given = rules] {
            ZelTrialsManager(library().credits(), library().settings(), engine().clock(), given);
        };
        EXPECT_THAT(make, throwsError("ERROR : ZelTrialsManager : init - " + text));
    }
}

TEST_F(TrialsTest, AClockThatJumpsByYearsOrADamagedRecordCostsNoTime) {
    library().settings().write(kTrialsManagerKey, {{"lastUpdateTime", 1e300}});
    // Turning the clock back gives nothing and must not move the stored time back either.
    // Otherwise the 20 years that follow would count as elapsed and fill the balance to 50, where
    // only 10 seconds are due.
    EXPECT_EQ(after(-years(20)), 0);
    EXPECT_EQ(after(years(20) + 10s), 1);
    // Fifty years hold about 157 million periods, enough to reach this maximum.
    EXPECT_EQ(after(years(50), {.maxTrials = 100'000'000}), 100'000'000);

    int updates = 0;
    const ZelTrialsManager::Options own{.update = [&] { ++updates; }};
    after(30s, own);
    EXPECT_EQ(updates, 3);
    // The game's own update runs once per period, so a long absence is cut to kMaxOwnUpdates
    // calls.
    after(years(50), own);
    EXPECT_EQ(updates, 3 + ZelTrialsManager::kMaxOwnUpdates);
}

using UpgradableItemsTest = test::LibraryTest;

TEST_F(UpgradableItemsTest, TheHighestOwnedLevelIsCurrent) {
    // Only some levels are products, and "fifth" is consumable and shares its credit with
    // "fourth". Holding that credit must therefore count as owning level 4 but not level 5.
    config.configZelProducts = {{"second", {.purchaseCredits = {{"two", 1}}}},
                                {"fourth", {.purchaseCredits = {{"four", 1}}}},
                                {"fifth", {.purchaseCredits = {{"four", 1}}, .consumable = true}}};
    ZelUpgradableItems::Config table;
    table.items["bow"].levels = {
        {"first"}, {"second"}, {"third"}, {"fourth", {{"power", 9}}}, {"fifth"}};
    const ZelUpgradableItems items(library().products(), table);
    EXPECT_THAT(items.getCurrentLevelForItem("bow"), FieldsAre(1, 5));

    // Level 3 is not a product and cannot be owned, yet it does not block level 4: the highest
    // owned level counts, not an unbroken row. With nothing owned the item stands at level 1.
    library().credits().setCredits("two", 1);
    library().credits().setCredits("four", 1);
    const auto bow = items.getItem("bow");
    EXPECT_THAT(std::tie(bow.name, bow.currentLevel, bow.maxLevel), FieldsAre("bow", 4, 5));
    EXPECT_EQ(bow.details["power"], 9);
    EXPECT_FALSE(items.getItemLevel("bow", 6) || items.getItemLevel("axe", 1));
    EXPECT_THAT([&] { ZelUpgradableItems(library().products(), {}).getItem("bow"); },
                throwsError("ERROR : ZelUpgradableItems : getItem - configZelUpgradableItems not "
                            "found!"));
}

} // namespace
} // namespace zel
