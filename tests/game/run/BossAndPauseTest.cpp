/*
 * Plays runs frame by frame and checks two things: the boss who comes up behind the hero, and the
 * pause that can interrupt a run at awkward moments. BossTest starts a run, counts BossDied events
 * and supplies the helpers that wait for a boss, wear him down or let him catch the hero.
 * PauseTest inherits all of this and adds the pause buttons, a quick death and a check for a fresh
 * run. Reading sounds() also empties it, so a bare call drops what was heard so far, while texts()
 * shows what is on display at that moment.
 */
#include "RunTest.hpp"
#include "game/Screens/ScreenGame/BossEvents.hpp"
#include "game/Screens/ScreenGame/Game.hpp"
#include "game/Screens/ScreenGame/Hud/BossBar.hpp"
#include "zellibrary/ads/ZelAds/ZelAds.hpp"

#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Tolerance in milliseconds for waits that end on a frame. Four frames are taken as 133 ms further
// down, so one lasts about 33.3 ms, rounded up here.
constexpr double kOneFrame = 34;

class BossTest : public RunTest {
protected:
    // Goes up on a defeat but not when a boss merely leaves, which is how the tests tell the two
    // apart.
    int deaths = 0;

    void SetUp() override {
        startRunning();
        // The handle is released because this listener has to outlast SetUp. Listeners local to a
        // test keep theirs in a variable instead.
        engine().events().listen<BossDied>([this] { ++deaths; }).release();
    }

    /// In milliseconds.
    double awaitBoss() {
        // The 31 s leave one second over the 30 s countdown. A boss still on the stage already
        // meets the condition, so call awaitBossGone() first to wait for the next one.
        return runUntil([this] { return hasBoss(); }, 31s).count();
    }
    // Looks for his body, not his picture. A defeated boss therefore still counts as present while
    // his smoke lasts.
    bool hasBoss() {
        return std::ranges::any_of(engine().physics().bodies(), [](const engine::Body* body) {
            return body->object().id() == BossId;
        });
    }
    void awaitBossGone() {
        runUntil([this] { return !hasBoss(); });
    }

    /// Drops logs in his way until he bursts. Returns how many puffs of smoke he showed after each
    /// log but the last.
    std::vector<int> crashBoss() {
        std::vector<int> smokes;
        for (int hit = 0; hit < boss()->initialHealth(); ++hit) {
            // No reading is taken before the first log or after the last, so a health of 3 gives
            // two readings, {1, 2}, and a health of 1 gives none.
            if (hit > 0) {
                smokes.push_back(visibleSmokes());
            }
            // He rolls to the right and runs into the log by himself. His x is read anew for each
            // log, since he has moved on meanwhile.
            const Enemy& log = plantEnemy(EnemyIdTripleLog, boss()->x() + 80);
            runUntil([&] { return !log.isVisible(); });
        }
        return smokes;
    }
    int visibleSmokes() {
        // The first sprite is passed over as his own picture. The others are there from the start
        // and count as smoke once their alpha rises above 0. Needs a boss on the stage.
        const auto sprites = all<engine::Sprite>(boss());
        return static_cast<int>(
            std::ranges::count_if(sprites.begin() + 1, sprites.end(),
                                  [](const auto* smoke) { return smoke->alpha() > 0; }));
    }
    // Does nothing to escape, so the faster boss catches up with the hero. This costs a life.
    void getFlattened() {
        awaitBoss();
        runUntil([this] { return isFlat(); });
    }

    // Running earns one point for 64 units of x, and the rest is what bosses brought: at x 6400 a
    // score of 200 leaves 100. Right after a restart the score is 0 but x is 100, which would give
    // about -1.56, so let a frame pass before reading it.
    double bossPoints() { return score - hero().x() / 64; }
    double barIconX() { return all<engine::Sprite>(all<BossBar>().at(0)).at(0)->x(); }
};

TEST_F(BossTest, ComesEveryThirtySecondsAStepStrongerUpToThree) {
    // 1200 ms of the countdown are already spent when SetUp ends. The later waits start as the
    // previous boss goes and take the full 30,000 ms.
    EXPECT_NEAR(awaitBoss(), 30'000 - 1200, kOneFrame);
    EXPECT_THAT(sounds(), ElementsAre("bossRunning"));
    EXPECT_NEAR(barIconX(), 200, 0.5);
    EXPECT_NEAR(engine::Body::of(*boss())->linearVelocity().x, hero().xSpeed() + 175, 0.01);

    int points = 0;
    const std::vector<std::vector<int>> smokes{{}, {1}, {1, 2}};
    // The points add up to 100, 300 and 600 because bossPoints() covers the whole run. The wait
    // that closes each round brings the next boss, so a fourth one stands there after the loop,
    // again with a health of 3.
    for (const int health : {1, 2, 3}) {
        ASSERT_EQ(boss()->initialHealth(), health);
        EXPECT_EQ(crashBoss(), smokes.at(health - 1));
        EXPECT_THAT(texts(), Contains("+" + std::to_string(100 * health)));
        awaitBossGone();
        points += 100 * health;
        EXPECT_NEAR(bossPoints(), points, 0.001);
        EXPECT_NEAR(barIconX(), 0, 0.5);
        EXPECT_NEAR(awaitBoss(), 30'000, kOneFrame);
    }
    EXPECT_EQ(boss()->initialHealth(), 3);
    EXPECT_EQ(lives, 3);
}

TEST_F(RunTest, ABossRollsAtLeastAtTwoHundredAndDropsFromAboveTheGround) {
    services().world.start();
    const double bottom = library().screen().screenBottom;
    struct Case {
        Boss::Options options;
        engine::Vec2 position;
        double speed;
    };
    // Left out, x becomes -20 and y 150 above the bottom. A speed given as 200 is kept, while 150
    // comes out as 300.
    for (const Case& c : {Case{{}, {-20, bottom - 150}, 215},
                          Case{{.x = 40, .y = 10, .health = 3, .xSpeed = 150}, {40, 10}, 300},
                          Case{{.xSpeed = 200}, {-20, bottom - 150}, 200}}) {
        const Boss& boss = stage().add<Boss>(services().world, stage(), c.options);
        EXPECT_EQ(boss.position(), c.position);
        EXPECT_NEAR(engine::Body::of(boss)->linearVelocity().x, c.speed, 0.001);
        EXPECT_EQ(boss.initialHealth(), c.options.health);
    }
}

TEST_F(BossTest, IsDefeatedByBeingJumpedOver) {
    awaitBoss();
    // The boss gains about 175 units a second. From a gap of 130 some 37 are left after the 16
    // frames of the first jump, when the second begins.
    runUntil([&] { return hero().x() - boss()->x() < 130; });
    for (const int frames : {8, 8}) {
        touchDown(kFinger);
        run(frames);
        touchUp(kFinger);
        run(8);
    }
    awaitBossGone();
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(deaths, 1);
    EXPECT_NEAR(bossPoints(), 100, 0.001);
}

TEST_F(BossTest, FlattensTheHeroForASecondAndLeavesUnscored) {
    getFlattened();
    EXPECT_THAT(sounds(), ElementsAre("bossRunning", "hit1", "bossHit"));
    const engine::Vec2 place = hero().position();
    // On his feet he would jump at this tap. Flattened, he has to stay exactly where he is, and
    // 900 ms keep the check within the second that this lasts.
    tap(kFinger);
    run(900ms);
    EXPECT_EQ(hero().position(), place);
    EXPECT_EQ(heroSprite().alpha(), 0);

    awaitBossGone();
    EXPECT_NEAR(awaitBoss(), 30'000, kOneFrame);
    // Strength grows with each visit, not with each defeat: the first boss left unbeaten, yet the
    // second has a health of 2.
    EXPECT_EQ(boss()->initialHealth(), 2);
    EXPECT_EQ(heroSprite().alpha(), 1);
    EXPECT_EQ(lives, 2);
    EXPECT_EQ(deaths, 0);
    EXPECT_NEAR(bossPoints(), 0, 0.001);
}

TEST_F(BossTest, DiesOnceOnSeveralFixturesAlthoughHeLeavesTheScreenInHisSmoke) {
    awaitBoss();
    sounds();
    const double edge = library().screen().screenRight;
    // Puts his left edge 20 units inside the right edge of the screen, wherever it was before. He
    // can then die in view and roll out while still smoking.
    boss()->translate({edge - 5 - boss()->contentBounds().left - 15, 0});
    // Set over him instead of ahead of him, so that it meets several of his fixtures together. The
    // points must still come once.
    plantEnemy(EnemyIdWeb, 0).setPosition(boss()->position() - engine::Vec2{40, 0});
    run(2);
    ASSERT_THAT(texts(), Contains("+100"));
    run(6);
    ASSERT_GT(boss()->contentBounds().left, edge);
    EXPECT_THAT(texts(), Contains("+100").Times(1));
    run(2s);
    EXPECT_THAT(sounds(), ElementsAre("bossCrash"));
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(texts(), Contains("+100").Times(0));
}

TEST_F(BossTest, HitsNobodyInHisSmoke) {
    int countdowns = 0;
    const auto counter = engine().events().listen<BossTimerStarted>([&] { ++countdowns; });
    awaitBoss();
    boss()->bossDeath();
    sounds();
    // His body rolls on, unseen, through the hero.
    boss()->setPosition(hero().position() - engine::Vec2{60, 30});
    // From this same offset a living boss strikes within a single frame, as a later test shows, so
    // three frames are enough to prove that he does not.
    run(3);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(lives, 3);
    EXPECT_FALSE(isFlat());
    EXPECT_TRUE(engine::Body::of(*boss())->isActive()) << "no exit";

    awaitBossGone();
    EXPECT_EQ(deaths, 1);
    EXPECT_NEAR(bossPoints(), 100, 0.001);
    EXPECT_FALSE(isFlat());
    EXPECT_NEAR(awaitBoss(), 30'000, kOneFrame);
    EXPECT_EQ(boss()->initialHealth(), 2);
    // The first countdown had begun before this listener was added. A count of 2 would mean that
    // dying and leaving had each started a new one.
    EXPECT_EQ(countdowns, 1);
    EXPECT_EQ(lives, 3);
}

TEST_F(BossTest, DyingAndLeavingExcludeEachOther) {
    int exits = 0;
    awaitBoss();
    boss()->bossDeath();
    // Whichever comes first wins. After a death the exit is refused, its callback stays uncalled
    // and the body remains active.
    boss()->exitStageRight([&] { ++exits; });
    EXPECT_TRUE(engine::Body::of(*boss())->isActive()) << "no exit";
    run(2s);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_NEAR(bossPoints(), 100, 0.001);

    awaitBoss();
    boss()->exitStageRight([&] { ++exits; });
    boss()->bossDeath();
    // This is the second boss, with a health of 2, so a death that got through after the exit
    // would show +200.
    EXPECT_THAT(texts(), Contains("+200").Times(0));
    run(2s);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_NEAR(bossPoints(), 100, 0.001);
}

TEST_F(BossTest, StrikingInTheStepOfHisLastObstacleHeLeavesUndefeated) {
    int countdowns = 0;
    const auto counter = engine().events().listen<BossTimerStarted>([&] { ++countdowns; });
    awaitBoss();
    boss()->setPosition(hero().position() - engine::Vec2{60, 30});
    // The boss overlaps the hero and the log overlaps the boss, so both contacts fall into one
    // step. With a health of 1 the log alone would defeat him, but the strike takes precedence.
    plantEnemy(EnemyIdSingleLog, 0).setPosition(boss()->position() - engine::Vec2{50, 0});
    run();
    ASSERT_EQ(lives, 2);
    run(2);
    EXPECT_TRUE(isFlat());
    EXPECT_THAT(texts(), Contains("+100").Times(0));
    awaitBossGone();
    run(2s);
    EXPECT_EQ(deaths, 0);
    EXPECT_NEAR(bossPoints(), 0, 0.001);
    EXPECT_EQ(countdowns, 1);
    // The next countdown began when he went, and the 2 s run since then are already off it.
    EXPECT_NEAR(awaitBoss(), 30'000 - 2000, kOneFrame);
    EXPECT_EQ(lives, 2);
}

TEST_F(BossTest, AHeroKilledInTheStepOfABossHitIsNotRevivedByBeingFlattened) {
    // Takes the first of three lives, so that the boss and the log in one step use up the other
    // two.
    crash();
    awaitBoss();
    sounds();
    plantEnemy(EnemyIdSingleLog, hero().x() + 30);
    boss()->setPosition(hero().position() - engine::Vec2{60, 30});
    run();
    ASSERT_THAT(sounds(), ElementsAre("hit1", "bossHit", "hit1", "death"));
    // Leaves time for the flattening to take effect, which must not bring him back to life.
    run(10);
    EXPECT_TRUE(hero().isDead());
}

class PauseTest : public BossTest {
protected:
    void choose(std::string_view label) { tap(placeOf(label)); }
    // Without an overlay the name is empty and compares unequal, so this gives false.
    bool isPaused() { return engine().scenes().currentOverlayName() == pauseSceneName; }

    void die() {
        while (lives > 0) {
            crash();
        }
    }

    // Call it straight after choosing Restart: x is exactly 100 and the score 0 before the first
    // frame. It then plays on for 30 s until the first boss comes, to catch leftovers that would
    // show late.
    void expectFreshRun() {
        EXPECT_EQ(hero().x(), 100);
        EXPECT_EQ(score, 0);
        EXPECT_EQ(lives, 3);
        EXPECT_EQ(combo, 0);
        EXPECT_FALSE(hasBoss());
        EXPECT_FALSE(isFlat());
        // What a test planted is not the course's to remove.
        for (Enemy* enemy : all<Enemy>()) {
            enemy->deactivate();
        }
        EXPECT_NEAR(awaitBoss(), 30'000, kOneFrame);
        EXPECT_EQ(boss()->initialHealth(), 1);
        EXPECT_NEAR(barIconX(), 200, 0.5);
        EXPECT_NEAR(bossPoints(), 0, 0.001);
        EXPECT_EQ(heroSprite().sequence(), "run");
        // Flattening sets the sprite's alpha to 0, and the hero has an alpha of his own. The
        // product is 1 when both are back to full.
        EXPECT_EQ(hero().alpha() * heroSprite().alpha(), 1);
        EXPECT_THAT(results, IsEmpty());
    }
};

TEST_F(PauseTest, HoldsTheHeroInMidJumpAndTheCountdownWithItsBar) {
    touchDown(kFinger);
    run(4);
    engine().suspend();
    engine().resume();
    const engine::Vec2 place = hero().position();
    const double icon = barIconX();
    run(1s);
    // Suspending again while the pause is already open must change nothing, and resuming the
    // engine does not lift the pause.
    engine().suspend();
    engine().resume();
    tap({20, 300});
    run(10s);
    ASSERT_TRUE(isPaused());
    EXPECT_EQ(hero().position(), place);
    EXPECT_EQ(barIconX(), icon);
    EXPECT_THAT(sounds(), ElementsAre("jump1", "button1"));

    pressBack();
    // What is left of the countdown is 30,000 less 1200 from SetUp and 133 for the four frames of
    // the jump. The 10 s of pause are not counted.
    EXPECT_NEAR(awaitBoss(), 30'000 - 1200 - 133, kOneFrame);
    EXPECT_NEAR(barIconX(), 200, 0.5);
    EXPECT_THAT(sounds(), ElementsAre("bossRunning"));
    EXPECT_EQ(heroSprite().sequence(), "run");

    // During a run the back key neither opens the pause nor ends the app, while suspending does
    // open it.
    pressBack();
    EXPECT_FALSE(engine().hasEnded());
    EXPECT_FALSE(isPaused());
    engine().suspend();
    EXPECT_TRUE(isPaused());
}

TEST_F(PauseTest, TheButtonsNeitherMakeTheHeroJumpNorActTwice) {
    int resumes = 0;
    const auto observer =
        library().notifications().registerObserver(resumeNotification, [&] { ++resumes; });
    pause();
    choose("Resume");
    // The second tap falls where the button was. It must neither resume again nor reach the hero,
    // whose jump would be heard.
    choose("Resume");
    run(500ms);
    EXPECT_FALSE(isPaused());
    EXPECT_EQ(resumes, 1);
    EXPECT_THAT(sounds(), ElementsAre("button1", "button1"));
}

TEST_F(PauseTest, AButtonHeldThroughTheBackKeyActsNoMore) {
    pause();
    const engine::Vec2 restart = placeOf("Restart");
    const double place = hero().x();
    touchDown(restart);
    run();
    pressBack();
    // The finger went down on Restart, but the pause was closed before it lifted, so the release
    // must not count as a press.
    touchUp(restart);
    run(500ms);
    EXPECT_FALSE(isPaused());
    // A restart would have put him back at 100, and 500 ms would not make up the distance he had
    // already run.
    EXPECT_GT(hero().x(), place);
}

TEST_F(PauseTest, ABossWhoseSmokeEndsMeanwhileIsScoredAndFollowedFromTheResume) {
    awaitBoss();
    crashBoss();
    pause();
    // His smoke plays on under the pause and he disappears, but the points and the next countdown
    // wait for the resume.
    run(10s);
    ASSERT_FALSE(hasBoss());
    choose("Resume");
    EXPECT_NEAR(bossPoints(), 100, 0.001);
    EXPECT_EQ(barIconX(), 0);
    EXPECT_NEAR(awaitBoss(), 30'000, kOneFrame);
    EXPECT_EQ(boss()->initialHealth(), 2);
}

TEST_F(PauseTest, ABossWhoLeavesMeanwhileIsFollowedFromTheResume) {
    getFlattened();
    pause();
    // Longer than a whole countdown, so one that ran on under the pause would have brought the
    // next boss by now.
    run(40s);
    EXPECT_FALSE(hasBoss());
    choose("Resume");
    EXPECT_EQ(barIconX(), 0);
    EXPECT_NEAR(awaitBoss(), 30'000, kOneFrame);
    EXPECT_NEAR(barIconX(), 200, 0.5);
}

TEST_F(PauseTest, RestartForgetsAFlattenedHeroAndALeavingBoss) {
    getFlattened();
    pause();
    choose("Restart");
    expectFreshRun();
}

TEST_F(PauseTest, RestartForgetsABossWhoDiedMeanwhileAndAHeavyBlinkingHero) {
    awaitBoss();
    eat(ItemIdFruit);
    eat(ItemIdHeavy);
    // Leaves him in his smoke with his 100 points not yet added. They must not turn up in the new
    // run.
    crashBoss();
    hero().setInvincible(true);
    pause();
    choose("Restart");
    expectFreshRun();
}

TEST_F(PauseTest, RestartSilencesABossWhoWasAboutToCome) {
    // He is heard before he is on the stage, and the pause has to fall into that gap.
    // testing::Value turns the matcher into the bool that the wait needs.
    runUntil([this] { return testing::Value(sounds(), Contains("bossRunning")); }, 30s);
    pause();
    ASSERT_FALSE(hasBoss());
    choose("Restart");
    run(1100ms);
    int playing = 0;
    // Channels are numbered from 1, so the last index is included.
    for (engine::Channel channel = 1; channel <= engine::Audio::kChannelCount; ++channel) {
        playing += engine().audio().soundOn(channel) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(playing, 1) << "only the music goes on";
}

TEST_F(PauseTest, RestartJustAfterDeathDropsTheGameOverButKeepsTheBestScore) {
    die();
    const double best = score;
    // At 1400 ms after the death the game over is still pending, so the pause gets in before it.
    // Other tests rely on the same delay.
    run(1400ms);
    pause();
    choose("Restart");
    expectFreshRun();
    EXPECT_EQ(library().settings().read(kHighscoresSettingsKey)[kHighscoreCategoryNubo], best);
}

TEST_F(PauseTest, RestartTakesAwayTheLabelsOfTheOldRun) {
    const auto labels = [this] {
        return static_cast<int>(std::ranges::count_if(
            texts(), [](const std::string& text) { return text.starts_with('+'); }));
    };
    awaitBoss();
    boss()->bossDeath();
    run(13);
    pause();
    ASSERT_EQ(labels(), 1) << "still rising";
    choose("Restart");
    run();
    EXPECT_EQ(labels(), 0);

    // One whose boss has already gone, and the new run's own.
    awaitBoss();
    boss()->bossDeath();
    awaitBossGone();
    pause();
    ASSERT_EQ(labels(), 1);
    choose("Restart");
    run();
    EXPECT_EQ(labels(), 0);
    // The new run must still show labels of its own, so the restart may clear the old ones but not
    // stop later ones.
    awaitBoss();
    boss()->bossDeath();
    run();
    EXPECT_THAT(texts(), Contains("+100"));
}

TEST_F(PauseTest, HoldsTheGameOverBackUntilTheResume) {
    die();
    run(1400ms);
    pause();
    run(5s);
    EXPECT_THAT(results, IsEmpty());
    choose("Resume");
    // Enough for what remained of the delay. The 5 s spent in the pause did not use it up.
    run(2s);
    EXPECT_EQ(results.size(), 1);
    EXPECT_EQ(engine().scenes().currentSceneName(), gameOverSceneName);
}

TEST_F(PauseTest, AButtonHeldThroughTheGameOverPausesNothing) {
    die();
    touchDown(pauseButton());
    run(1600ms);
    touchUp(pauseButton());
    run(2s);
    EXPECT_EQ(engine().scenes().currentOverlayName(), std::nullopt);
}

TEST_F(PauseTest, ExitRecordsTheRunWithABossWhoDiedMeanwhileAndCreditsNoCoins) {
    EXPECT_TRUE(library().ads().showingBanner());
    awaitBoss();
    crashBoss();
    // He is dead but still smoking, so his 100 points are not in the score yet. The exit has to
    // add them before it records the best score.
    const double expected = score + 100;
    pause();
    choose("Exit");
    runFor(40s);
    EXPECT_EQ(engine().scenes().currentSceneName(), homeSceneName);
    EXPECT_FALSE(library().ads().showingBanner());
    // Exit saves the best score without passing through the game over, so there is no result and
    // no coins are credited.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(library().credits().getCredits(kCreditCoins), 0);
    EXPECT_EQ(library().settings().read(kHighscoresSettingsKey)[kHighscoreCategoryNubo], expected);
}

TEST_F(PauseTest, ExitLeavesNothingOfTheRunBehind) {
    const auto exitAndCount = [this] {
        pause();
        choose("Exit");
        runFor(3s);
        const auto counts = engine().counts();
        // The home scene's moving backdrop holds a tile more or less from frame to frame.
        return std::tuple(counts.bodies, counts.timers, counts.listeners,
                          library().notifications().observerCount());
    };
    // Serves as the baseline. Comparing with a quiet run shows what a run leaves behind without
    // fixing absolute numbers.
    const auto afterQuietRun = exitAndCount();
    startRunning();
    getFlattened();
    EXPECT_EQ(exitAndCount(), afterQuietRun);
    startRunning();
    die();
    EXPECT_EQ(exitAndCount(), afterQuietRun);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(PauseTest, TheLabelOfABossWhoDiesAsTheSceneIsLeftGoesWithIt) {
    const auto isLabelShown = [this] { return testing::Value(texts(), Contains("+100")); };
    const auto awaitRunGone = [this] { runUntil([this] { return all<Game>().empty(); }); };

    awaitBoss();
    boss()->bossDeath();
    pause();
    choose("Exit");
    awaitRunGone();
    EXPECT_FALSE(isLabelShown()) << "at home";

    startRunning();
    // Two lives go before the boss comes, so that one more crash kills the hero while the boss is
    // on the stage.
    crash();
    crash();
    awaitBoss();
    crash();
    ASSERT_EQ(lives, 0);
    // The boss rolls on behind the dead hero, and meets nothing.
    for (Enemy* enemy : all<Enemy>()) {
        enemy->deactivate();
    }
    run(1400ms);
    // Dying this late, shortly before the scene changes, he leaves a label that is still on show
    // when the run is taken away.
    boss()->bossDeath();
    ASSERT_TRUE(isLabelShown());
    awaitRunGone();
    EXPECT_EQ(engine().scenes().currentSceneName(), gameOverSceneName);
    EXPECT_FALSE(isLabelShown()) << "at game over";
}

} // namespace
} // namespace test
