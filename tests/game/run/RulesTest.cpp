/*
 * Plays real runs through RunTest and checks the rules of play: how heroes jump, what food,
 * obstacles and points do to them, and what the end of a run posts and stores. The tests start a
 * run, plant items or enemies on the hero's way, advance frames and compare. Score, lives, combo
 * and results come from notifications that RunTest observes, while looks and sounds are read from
 * the live objects. Reading the sounds empties their journal, so each check on them speaks of what
 * was heard since the last read. ScoreTest alone needs no game and calls Score directly.
 */
#include "RunTest.hpp"
#include "engine/device/Analytics.hpp"
#include "game/Screens/ScreenGame/Hud/ComboHorn.hpp"
#include "game/Screens/ScreenGame/Hud/Hearts.hpp"
#include "game/Screens/ScreenGame/Score.hpp"

#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class HeroTest : public RunTest {
protected:
    /// Holds the touch for so many frames, and returns the height reached before the landing.
    double jump(int heldFrames) {
        const double ground = hero().y();
        double top = ground;
        touchDown(kFinger);
        // The first frame runs whatever the height, as the hero still stands on the ground when
        // the touch begins. After it the loop goes on while he is more than one unit above the
        // ground. As y grows downwards, the highest point is the least y.
        for (int frame = 1; frame == 1 || hero().y() < ground - 1; ++frame) {
            run();
            top = std::min(top, hero().y());
            if (frame == heldFrames) {
                touchUp(kFinger);
            }
        }
        // A hold longer than the flight never reaches the release inside the loop, so the finger
        // is lifted here, before the next jump needs it.
        touchUp(kFinger);
        // The loop ends within one unit of the ground, possibly just before the landing, so a few
        // more frames let him settle for the next jump.
        run(8);
        return ground - top;
    }

    void press(int frames) {
        touchDown(kFinger);
        run(frames);
        touchUp(kFinger);
        run();
    }

    // Negative while the hero rises and positive while he falls.
    double verticalSpeed() { return heroBody().linearVelocity().y; }
};

// What differs from hero to hero. The sounds tell what a third touch in the air does: two entries
// mean that it is ignored, while the bat's second "wind" means that it glides again.
struct HeroCase {
    std::string_view name;
    std::string run;
    std::string secondTouch;
    std::string heavyRun;
    double highestJump;
    std::vector<std::string> soundsOfThreeTouches;
};

class EveryHero : public HeroTest, public testing::WithParamInterface<HeroCase> {};

// The hero's name becomes the end of the test's name, so a failure shows whom it concerns.
// GoogleTest wants these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , EveryHero,
    testing::Values(
        HeroCase{"nubo", "run", "doublejump", "heavyRun", 119, {"jump1", "jump2"}},
        HeroCase{"nuboBuoy", "buoyRun", "buoyDoubleJump", "heavyRun", 119, {"jump1", "jump2"}},
        HeroCase{"rudor", "rudorRun", "rudorDoubleJump", "rudorHeavyRun", 119, {"jump1", "jump2"}},
        HeroCase{"nuboBat", "batRun", "batGlide", "heavyRun", 188, {"jump1", "wind", "wind"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(EveryHero, JumpsHigherTheLongerTheTouchIsHeldUpToALimit) {
    startRunning(GetParam().name);
    EXPECT_NEAR(heroBody().linearVelocity().x, 200, 0.01);
    // His place in the content stays at 150 while he runs, because the camera moves along with
    // him.
    EXPECT_NEAR(hero().localToContent({}).x, 150, 0.01);

    const double tapped = jump(1);
    const double held = jump(5);
    EXPECT_GT(tapped, 40);
    EXPECT_GT(held, tapped + 30);
    // A hold twenty times as long as the one before still tops out at the hero's limit.
    EXPECT_NEAR(jump(100), GetParam().highestJump, 2);
    EXPECT_EQ(heroSprite().sequence(), GetParam().run);
}

TEST_P(EveryHero, JumpsAgainOrGlidesInTheAirUntilItLands) {
    startRunning(GetParam().name);
    // The second round shows that landing gives the second touch back. It also proves the landing
    // silent, since its sounds are counted from the check in the first round.
    for (int round = 0; round < 2; ++round) {
        press(6);
        press(3);
        EXPECT_EQ(heroSprite().sequence(), GetParam().secondTouch);
        press(3);
        EXPECT_EQ(sounds(), GetParam().soundsOfThreeTouches);
        runUntil([&] { return heroSprite().sequence() == GetParam().run; });
        run(8);
    }
}

TEST_P(EveryHero, IsSlowAndWeakUntilTenSecondsAfterItsLastHeavyFood) {
    startRunning(GetParam().name);
    eat(ItemIdHeavy);
    EXPECT_THAT(sounds(), ElementsAre("bad_item"));
    EXPECT_EQ(heroSprite().sequence(), GetParam().heavyRun);
    EXPECT_NEAR(heroBody().linearVelocity().x, 100, 0.01);

    press(10);
    press(1);
    EXPECT_THAT(sounds(), ElementsAre("jump1", "jump2"));
    run(6s);
    EXPECT_LT(jump(100), 75);

    // More than six seconds of the first spell are gone. If this food left the first time running,
    // the state would end in less than four seconds; the ten measured here show that the time
    // starts anew.
    eat(ItemIdHeavy);
    EXPECT_NEAR(runUntil([&] { return hero().state() == CharacterStateDefault; }, 11s).count(),
                10'000, 34);
    EXPECT_EQ(heroSprite().sequence(), GetParam().run);
}

TEST_F(HeroTest, TheBatSinksSlowlyOnlyWhileItsGlideIsHeld) {
    startRunning(CharacterNameNuboBat);
    press(20);
    touchDown(kFinger);
    // Long enough for the rise to end and the sinking to settle at its steady speed.
    run(2s);
    EXPECT_NEAR(verticalSpeed(), 10, 0.01);
    touchUp(kFinger);
    // Six frames after the release he already falls at more than fifteen times the gliding speed
    // of 10.
    run(6);
    EXPECT_GT(verticalSpeed(), 150);
    EXPECT_EQ(heroSprite().sequence(), "batFall");
}

TEST_F(HeroTest, AGroundMetOnTheWayUpIsNoLanding) {
    startRunning();
    const double ground = hero().y();
    // A jump held, and one that ends within the frame it began in.
    for (const bool isHeld : {true, false}) {
        press(6);
        // Wait until the first jump is spent and he falls, so that the second one starts from a
        // known direction.
        runUntil([&] { return verticalSpeed() > 0; });
        // So close over the ground that it begins to touch him in the step that his second jump
        // lifts him in.
        hero().setY(ground - 0.15);
        touchDown(kFinger);
        if (!isHeld) {
            touchUp(kFinger);
        }
        run(5);
        if (isHeld) {
            // If the contact had counted as a landing, the lift would have ended and the speed
            // would no longer be the full -250.
            EXPECT_NEAR(verticalSpeed(), -250, 0.01) << "the jump is still held";
            touchUp(kFinger);
        }
        // A landing wrongly counted would also have given the jumps back, and this touch would
        // then add a third sound.
        press(1);
        EXPECT_THAT(sounds(), ElementsAre("jump1", "jump2")) << "no third jump in the air";
        runUntil([&] { return heroSprite().sequence() == "run"; });
        run(8);
    }
}

TEST_F(HeroTest, ANegativeSpeedIsRefusedWithAWarning) {
    startRun();
    // Drops what the start printed, so that the comparison below sees the warning alone.
    takeConsole();
    hero().setBaseSpeed(-5);
    EXPECT_EQ(hero().xSpeed(), 0);
    EXPECT_EQ(takeConsole(), "Character - Base speed cannot be negative, default to zero.\n");
}

class RulesTest : public RunTest {
protected:
    std::string hornLooks() {
        return all<engine::Sprite>(all<ComboHorn>().at(0)).at(0)->sequence();
    }

    std::vector<std::string> heartLooks() {
        std::vector<std::string> looks;
        for (const engine::Sprite* heart : all<engine::Sprite>(all<Hearts>().at(0))) {
            looks.push_back(heart->sequence());
        }
        return looks;
    }

    // Needs a run that has posted its lives: before that the count is 0 and the loop ends at once.
    // Each crash lasts until the hero has reached the log and the loss is posted.
    void die() {
        while (lives > 0) {
            crash();
        }
    }

    engine::Json storedScores() { return library().settings().read(kHighscoresSettingsKey); }
};

TEST_F(RulesTest, FruitHoversWhereItWasPutAndScoresOnce) {
    startRunning();
    // Hangs 100 ahead of the hero and 150 above him, so he runs beneath it without touching it.
    const Item& above = plantItem(ItemIdFruit, {100, -150});
    const engine::Vec2 place = above.position();
    eat(ItemIdFruit);
    EXPECT_THAT(texts(), Contains("+10"));
    run(3s);
    EXPECT_EQ(above.position(), place);
    // Distance gives one point for every 64 units, and the eaten fruit adds 10. The exact sum,
    // with a combo of 1, shows that the fruit overhead was not collected.
    EXPECT_DOUBLE_EQ(score, hero().x() / 64 + 10);
    EXPECT_EQ(combo, 1);
    EXPECT_THAT(texts(), Contains(std::to_string(static_cast<int>(score))));
}

TEST_F(RulesTest, AFullHornSendsTheGoldenWatermelonAndEmptiesASecondLater) {
    startRunning();
    for (int count = 0; count < 19; ++count) {
        eat(ItemIdFruit);
    }
    EXPECT_EQ(hornLooks(), "Combo9");
    // The nineteenth fruit sounds eighteen steps of 0.04 above 0.8, at 1.52. Taking the journal
    // here also clears it for the sounds checked below.
    EXPECT_DOUBLE_EQ(engine().audio().takeJournal().back().pitch, 0.8 + 18 * 0.04);

    // The twentieth fruit fills the horn. The next one comes while it is full and must neither
    // complete it again nor send a second watermelon.
    eat(ItemIdFruit);
    eat(ItemIdFruit);
    EXPECT_THAT(sounds(), ElementsAre("fruta", "completecombo", "fruta"));
    EXPECT_EQ(hornLooks(), "ComboComplete");
    const auto items = all<Item>();
    EXPECT_EQ(std::ranges::count(items, ItemIdSpecial, &Item::id), 1);

    run(1s);
    EXPECT_EQ(hornLooks(), "Combo0");
    eat(ItemIdSpecial);
    // 21 fruits make 210 and the watermelon 50, so 260 come on top of the distance.
    EXPECT_DOUBLE_EQ(score, hero().x() / 64 + 21 * 10 + 50);
    EXPECT_EQ(combo, 0);
}

TEST_F(RulesTest, AnObstacleCostsALifeTheComboAndTheHeavyStateAndKnocksBack) {
    startRunning();
    eat(ItemIdFruit);
    eat(ItemIdHeavy);
    sounds();
    crash();
    EXPECT_THAT(sounds(), ElementsAre("hit1"));
    EXPECT_THAT(heartLooks(), ElementsAre("FillHeart", "FillHeart", "EmptyHeartAnimated"));
    EXPECT_EQ(combo, 0);
    EXPECT_EQ(hero().state(), CharacterStateDefault);

    const double x = hero().x();
    const double scoreAtHit = score;
    // While he is thrown back, x falls but the score stays: ground lost takes no points away. The
    // alpha of 0 is one phase of his blinking.
    run(250ms + 34ms);
    EXPECT_LT(hero().x(), x - 30);
    EXPECT_EQ(score, scoreAtHit);
    EXPECT_EQ(hero().alpha(), 0);

    run(3500ms);
    EXPECT_GT(hero().x(), x + 150);
    EXPECT_EQ(lives, 2);
    EXPECT_FALSE(hero().isInvincible());
    EXPECT_EQ(hero().alpha(), 1);
}

TEST_F(RulesTest, ABlinkingHeroIsSafeFromHeavyFoodButNotFromObstacles) {
    startRunning(CharacterNameRudor);
    crash();
    eat(ItemIdHeavy);
    EXPECT_EQ(hero().state(), CharacterStateDefault);
    // The absence of "bad_item" shows that the food was not taken at all, rather than taken
    // without effect.
    EXPECT_THAT(sounds(), ElementsAre("hit2"));
    crash();
    EXPECT_EQ(lives, 1);
}

TEST_F(RulesTest, AnObstacleOfSeveralFixturesCostsOneLife) {
    startRunning();
    int contacts = 0;
    Enemy& web = plantEnemy(EnemyIdWeb, 0);
    // Set right onto the hero, so that several of its fixtures touch him in the same frame.
    web.setPosition(hero().position());
    web.on<engine::CollisionEvent>([&] { ++contacts; });
    run();
    // With a single contact the check on the lives would prove nothing.
    ASSERT_GT(contacts, 1);
    EXPECT_EQ(lives, 2);
}

TEST_F(RulesTest, EveryThousandPointsGiveBackALostLife) {
    startRunning();
    // Eats until the score has reached the mark. A watermelon is worth 50, so the score ends
    // little more than 50 past it.
    const auto scorePast = [&](double points) {
        while (score < points) {
            eat(ItemIdSpecial);
        }
    };
    scorePast(1000);
    // Passing 1000 with all hearts full adds no fourth life.
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(hero().xSpeed(), 200 + std::floor(score / 50));
    crash();
    // The last watermelon is eaten below 1940, which leaves the score just under 1990 plus a
    // frame's distance, still short of 2000. The lives must therefore stay at 2.
    scorePast(1940);
    EXPECT_EQ(lives, 2);
    scorePast(2000);
    EXPECT_EQ(lives, 3);
}

TEST(ScoreTest, SpeedLevelAndCoinsFollowTheScore) {
    struct Case {
        double score;
        double speed;
        int level;
        int coins;
    };
    // Pairs on both sides of a step show the rounding down. 249.99 gives 200 + 4 speed, level 1
    // and 2 coins; 250 gives 200 + 5 and level 2. Speed stops at 350 from 7500 on, while level and
    // coins keep growing, to 81 and 200 at 20,000.
    for (const Case& c :
         {Case{99.9, 201, 1, 0}, Case{249.99, 204, 1, 2}, Case{250, 205, 2, 2},
          Case{7499.99, 349, 30, 74}, Case{7500, 350, 31, 75}, Case{20'000, 350, 81, 200}}) {
        Score score({}, 100);
        score.updateDistanceTo(c.score * 64);
        EXPECT_EQ(score.speed(), c.speed) << c.score;
        EXPECT_EQ(score.enemyLevel(), c.level) << c.score;
        EXPECT_EQ(score.coins(), c.coins) << c.score;
    }
}

TEST_F(RulesTest, TheLastLifeEndsTheRunOnceAndItsCoinsAreCreditedAtTheGameOver) {
    library().credits().setCredits(kCreditExtraLife, 1);
    library().settings().write(kHighscoresSettingsKey, {{kHighscoreCategoryRudor, 5000.5}});
    startRunning(CharacterNameRudor);
    EXPECT_EQ(heartLooks().size(), 5);
    // Five watermelons make 250 points, and the distance run adds less than 50 to them, hence the
    // 2 coins expected below.
    for (int count = 0; count < 5; ++count) {
        eat(ItemIdSpecial);
    }
    while (lives > 1) {
        crash();
    }
    sounds();
    // Two obstacles meet the hero in the same frame while he has one life left. The run must still
    // end once, with one "death" and no lives below zero.
    plantEnemy(EnemyIdSingleLog, hero().x());
    plantEnemy(EnemyIdStone, hero().x());
    run();
    EXPECT_THAT(sounds(), ElementsAre("hit2", "death"));
    EXPECT_EQ(lives, 0);

    EXPECT_NEAR(runUntil([&] { return !results.empty(); }).count(), 1500, 1);
    // Time for a second result or a second credit to turn up, if there were one.
    run(5s);
    EXPECT_THAT(results, ElementsAre(testing::FieldsAre("rudor", score, 5000.5, 2)));
    EXPECT_EQ(library().credits().getCredits(kCreditCoins), 2);
    EXPECT_EQ(engine().scenes().currentSceneName(), gameOverSceneName);
}

TEST_F(RulesTest, AnUnknownHeroRunsAsNuboAndABestScoreThatIsNoNumberCountsAsNone) {
    // The first value has the right key but holds text; the second is not even an object.
    for (const engine::Json& planted :
         {engine::Json{{kHighscoreCategoryNubo, "9999"}}, engine::Json("nonsense")}) {
        library().settings().write(kHighscoresSettingsKey, planted);
        startRunning("bobcat");
        EXPECT_EQ(heroSprite().sequence(), "run");
        die();
        run(2s);
        // The results are emptied for the next round. With no usable best score, the run's own
        // score is the best, and below 100 points it earns no coin.
        EXPECT_THAT(std::exchange(results, {}),
                    ElementsAre(testing::FieldsAre("nubo", score, score, 0)));
        EXPECT_EQ(storedScores(), (engine::Json{{kHighscoreCategoryNubo, score}}));
        // The next round has to boot anew and read the other planted value.
        shutDown();
    }
}

TEST_F(RulesTest, AStartIsLoggedWithItsHero) {
    services();
    // Drops what was logged before the run, leaving only the events of its start.
    engine().analytics().takeJournal();
    startRun(CharacterNameNuboBat);
    EXPECT_THAT(engine().analytics().takeJournal(), ElementsAre("startGame_nuboBat", "startGame"));
    EXPECT_THAT(storedScores(), IsEmpty());
}

} // namespace
} // namespace test
