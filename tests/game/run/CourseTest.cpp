/*
 * Checks how the course is laid ahead of the hero and cleared behind him, and how he moves over
 * it. A stage of evenly spaced markers tests the buffering without chance, then the real course is
 * driven by itself, by a simulated player and with fixed seeds. The suites with parameters repeat
 * the checks of floor, seams and start on several screen sizes, with and without a banner.
 * CourseTest turns the live course on in its constructor, and tests that need bare ground turn it
 * off. Options, credits and that switch have to be set before startRun().
 */
#include "game/Screens/ScreenGame/Course.hpp"

#include "RunTest.hpp"
#include "engine/display/Rect.hpp"
#include "game/Screens/ScreenGame/BossEvents.hpp"
#include "game/Screens/ScreenGame/FrameCallbacks.hpp"
#include "game/Screens/ScreenGame/GameConfiguration.hpp"
#include "player/Player.hpp"

#include <fmt/format.h>

#include <limits>
#include <set>

namespace test {
namespace {

using namespace game;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Le;

/// Queues a marker 20 wide every 100 units.
class MarkerStage : public GameStage {
public:
    MarkerStage(engine::Group& group, const zel::ZelScreenDimensions& screen)
        : GameStage(group, screen) {}

private:
    // Queues one marker whose centre and trigger are the same x, so they lie at 0, 100, 200 and so
    // on. The box is captured by value because the marker is built later, when nextX_ has moved
    // on.
    void addItemParamsToBuffer() override {
        const auto box = engine::Bounds::fromCenter({nextX_, 0}, {20, 20});
        addParamsToBuffer({.triggerX = nextX_, .newItem = [this, box]() -> engine::DisplayObject& {
                               return group().add<engine::Rect>(box);
                           }});
        nextX_ += 100;
    }

    double nextX_ = 0;
};

class CourseTest : public RunTest {
protected:
    // Set this early so that a test or a derived SetUp can still switch it off before the run
    // starts.
    CourseTest() { isCourseLive = true; }

    // The player acts on the state the last frame left, and then one frame runs. Keeping to this
    // order in each frame is part of what makes a run repeatable.
    void play(player::Player& player, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            player.play(engine());
            runFrames();
        }
    }
};

TEST_F(CourseTest, AStageBuildsOnTheWindowsEdgesAndRemovesWhatHasPassed) {
    auto& camera = stage().add<engine::Group>();
    auto& layer = camera.add<engine::Group>();
    MarkerStage markers(layer, library().screen());
    markers.setConfiguration({.shouldAddItemOnUpdate = false,
                              .minimumBufferSize = 4,
                              .stageOffsetLeft = 0,
                              .stageOffsetRight = 200});
    markers.init();
    // Adding is switched off, so init() builds nothing yet.
    EXPECT_EQ(markers.firstItem(), nullptr);

    markers.setConfiguration({.shouldAddItemOnUpdate = true});
    camera.setX(-400);
    markers.update();
    // The window has jumped to 400, so the markers at 0 to 300 are already behind it, and those at
    // 400, 500 and 600 stand.
    ASSERT_EQ(layer.numChildren(), 3);
    EXPECT_EQ(markers.lastItem()->x(), 600);

    camera.setX(-409);
    // The call just marks the item, which stays the last one until update(). Marking it twice must
    // not take a second marker along: 600 goes, 400 and 500 remain.
    markers.removeItemOnUpdate(*markers.lastItem());
    markers.removeItemOnUpdate(*markers.lastItem());
    markers.update();
    EXPECT_EQ(layer.numChildren(), 2);
    // The marker at 400 reaches from 390 to 410. At -409 one unit of it was still inside the
    // window; now its right edge meets the window's left edge and it goes.
    camera.setX(-410);
    markers.update();
    EXPECT_EQ(markers.firstItem()->x(), 500);

    markers.finish();
    EXPECT_EQ(layer.numChildren(), 0);
}

TEST(FrameCallbacksTest, OneThatAsksToStayKeepsItsTurn) {
    FrameCallbacks callbacks;
    std::string calls;
    callbacks.addEnterFrameCallback([&] {
        // Added in the middle of a round, so its first turn comes in the next one. The first
        // callback runs twice and therefore adds two of these.
        callbacks.addEnterFrameCallback([&] { return calls += 'c', false; });
        // Appends first and compares afterwards, so it asks to stay in the first frame and not in
        // the second.
        return calls += 'a', calls.size() == 1;
    });
    callbacks.addEnterFrameCallback([&] { return calls += 'b', false; });
    for (int frame = 0; frame < 4; ++frame) {
        callbacks.callEnterFrameCallbacks();
    }
    // Frame by frame: "ab", then "ac" with the first callback still ahead of the newcomer, then
    // "c" from the second one added, then nothing.
    EXPECT_EQ(calls, "abacc");
}

TEST_F(CourseTest, EachLevelScattersItsOwnKindsOnTheGroundOrFromTheTop) {
    const GameConfiguration configuration(library().ui());
    for (const auto& level : configuration.enemyLevelsParams) {
        int sum = 0;
        for (const auto& chance : level.probabilities) {
            sum += chance.freq;
        }
        // The frequencies are percentages, so a changed chance has to be balanced within its
        // level.
        EXPECT_EQ(sum, 100);
    }

    services().world.start();
    Course course(services().world, stage(), configuration);
    double x = 100;
    // x lives outside the lambda, so each call carries on along the same course instead of going
    // back. The course is driven directly, without a hero or frames.
    const auto kindsMet = [&](int level) {
        course.updateEnemyLevel(level);
        const double start = x;
        std::set<std::string> kinds;
        for (; x < start + 100'000; x += 200) {
            course.follow(x);
            course.update();
            for (const Enemy* enemy : all<Enemy>()) {
                const engine::Bounds box = enemy->contentBounds();
                // Obstacles either hang from the top edge or stand at 320 - 12 - 34 = 274. The 34
                // is the lift for the banner that also appears in the floor tests below.
                EXPECT_TRUE(box.top == 0 || box.bottom == 320 - 12 - 34) << enemy->id();
                // Obstacles close to the start may still have been laid for the level before, so
                // the first 1000 units are not counted.
                if (enemy->x() > start + 1000) {
                    kinds.insert(enemy->id());
                }
            }
            // No frames run in this loop, so the objects that were removed have to be destroyed by
            // hand.
            display().destroyRemoved();
        }
        return kinds;
    };
    EXPECT_THAT(kindsMet(1), ElementsAre("log", "thorn1", "thorn2"));
    // The kinds come from a std::set and are therefore sorted, so a new one has to be put in its
    // alphabetical place. Level 12 must give the same kinds as level 11.
    const auto last = ElementsAre("log21", "log221", "log3", "poisonous_plant", "spider", "stone");
    EXPECT_THAT(kindsMet(11), last);
    EXPECT_THAT(kindsMet(12), last);
}

TEST_F(CourseTest, AnItemThatAnObstacleIsBuiltOverIsTakenAway) {
    startRun();
    runFrames(2);
    // The Ref turns false when the item is destroyed, where a plain reference would dangle. There
    // must be at least one item after two frames.
    const engine::Ref<Item> item = *all<Item>().back();
    plantEnemy(EnemyIdStone, 0).setPosition(item->position());
    runFrames();
    EXPECT_FALSE(item);
}

TEST_F(CourseTest, APlayerGetsPastTheThirdBossWhileEverythingStaysLevel) {
    startRun();
    int countdowns = 0;
    const auto listener = engine().events().listen<BossTimerStarted>([&] { ++countdowns; });
    player::Player player;
    std::vector<engine::Engine::Counts> samples;
    std::set<std::string> kindsMet;
    // Ends at the third countdown or at the hero's death, so a player who fails cannot keep it
    // going forever. It goes round at least once, which samples[0] below depends on.
    while (countdowns < 3 && lives > 0) {
        // Takes a sample about once a second of play.
        play(player, 30);
        samples.push_back(engine().counts());
        for (const Enemy* enemy : all<Enemy>()) {
            kindsMet.insert(enemy->id());
        }
    }
    EXPECT_GT(lives, 0);
    EXPECT_GT(score, 1000);
    EXPECT_GT(kindsMet.size(), 3) << "the first level has three kinds";

    using Counts = engine::Engine::Counts;
    using testing::Field;
    // Each sample has to keep within the limits, not just the last. Timers and listeners are
    // measured against the first sample, the others against fixed ceilings, so anything that piles
    // up with the distance run would break through.
    EXPECT_THAT(samples,
                Each(AllOf(Field(&Counts::objects, Le(130)), Field(&Counts::bodies, Le(45)),
                           Field(&Counts::timers, Le(samples[0].timers + 6)),
                           Field(&Counts::transitions, Le(45)),
                           Field(&Counts::listeners, Le(samples[0].listeners + 1)))));
}

TEST_F(CourseTest, TheSameSeedAndTouchesGiveTheSameRun) {
    const auto trace = [this](std::uint64_t seed) {
        // The seed is read when a run starts, so the old run has to be shut down before the new
        // seed is set.
        shutDown();
        options.seed = seed;
        startRun();
        player::Player player;
        std::vector<double> values;
        // On past the first boss.
        for (int frame = 0; frame < 1100; ++frame) {
            play(player);
            values.insert(values.end(), {hero().x(), hero().y(), score});
        }
        return values;
    };
    const auto first = trace(7);
    // The positions must be equal to the last bit, so no tolerance is given.
    EXPECT_EQ(trace(7), first);
    // Shows that the values do depend on the seed. Without this, a course that ignored it would
    // pass as well.
    EXPECT_NE(trace(8), first);
}

struct ScreenCase {
    engine::Size pixels;
    // Decides the kCreditNoAds credit. When false, a banner is shown and the ground lies 34 units
    // higher.
    bool hasNoAds;
};

class EveryScreen : public CourseTest, public testing::WithParamInterface<ScreenCase> {};

// Test names have to be unique within a suite. The suffix separates the two cases of 1024 by 768:
// "1024x768WithBanner" and "1024x768".
std::string screenName(const testing::TestParamInfo<ScreenCase>& test) {
    const ScreenCase& screen = test.param;
    return fmt::format("{}x{}{}", screen.pixels.width, screen.pixels.height,
                       screen.hasNoAds ? "" : "WithBanner");
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen,
                         testing::Values(ScreenCase{{960, 640}, false},
                                         ScreenCase{{1136, 640}, true},
                                         ScreenCase{{1024, 768}, false},
                                         ScreenCase{{1024, 768}, true}),
                         screenName);

TEST_P(EveryScreen, TheFloorCarriesTheHeroAndSpansTheScreenFromTheFirstFrame) {
    options.pixels = GetParam().pixels;
    library().credits().setCredits(kCreditNoAds, GetParam().hasNoAds ? 1 : 0);
    isCourseLive = false;
    startRun();
    const engine::Bounds screen = library().screen().bounds();
    for (int frame = 0; frame < 200; ++frame) {
        run();
        double covered = screen.left;
        for (const Floor* tile : all<Floor>()) {
            const engine::Bounds box = tile->contentBounds();
            // Relies on the tiles coming from left to right. With the screen covered up to 300, a
            // tile that begins at 301 would leave a gap and fail.
            ASSERT_LE(box.left, covered) << "frame " << frame;
            ASSERT_GE(box.bottom, screen.bottom);
            covered = std::max(covered, box.right);
        }
        ASSERT_GE(covered, screen.right);
    }
    // With the bottom at 320 the grass is at 278.5, or at 244.5 above a banner.
    const double grass = screen.bottom - 41.5 - (GetParam().hasNoAds ? 0 : 34);
    EXPECT_NEAR(heroBody().contentBounds().bottom, grass, 2);

    // The tiles overlap. The body of each ends under the grass 10 units short of its right edge,
    // and the body of the next reaches back over the gap, so that the ground has no break.
    std::optional<engine::Bounds> last;
    int seams = 0;
    for (const Floor* tile : all<Floor>()) {
        // Tiles without a body are passed over, so the neighbours compared are the ones that can
        // carry the hero.
        if (const engine::Body* ground = engine::Body::of(*tile)) {
            const engine::Bounds box = ground->contentBounds();
            const engine::Bounds picture = tile->contentBounds();
            EXPECT_NEAR(box.right, picture.right - 10, 0.01);
            EXPECT_NEAR(box.top, picture.top + 75, 1);
            EXPECT_NEAR(box.bottom, picture.bottom, 0.01);
            if (last) {
                EXPECT_LT(box.left, last->right);
                ++seams;
            }
            last = box;
        }
    }
    // Makes sure that at least one pair was compared, as the loop would also pass with a single
    // body.
    EXPECT_GE(seams, 1);
}

/// Runs a hero at full speed over the ground that the course lays, and nothing else.
class SeamTest : public EveryScreen {
protected:
    void SetUp() override {
        options.pixels = GetParam().pixels;
        library().credits().setCredits(kCreditNoAds, GetParam().hasNoAds ? 1 : 0);
        isCourseLive = false;
        startRun();
        // Subscribed before any further frame runs, so that his landing is counted. The number
        // then tells how many ground bodies he touches at the moment: two where they overlap, none
        // in the air.
        contacts_ =
            hero().listen<engine::CollisionEvent>([this](const engine::CollisionEvent& event) {
                if (event.other.id() == PlatformId) {
                    platformsTouched +=
                        event.phase == engine::CollisionEvent::Phase::Began ? 1 : -1;
                }
            });
        // Gives him time to settle, because his height at this point becomes the running line for
        // the jumps and the seam checks.
        run(1200ms);
        groundY = hero().y();
    }

    /// Where the ground of one tile gives way to the next, ahead of the hero.
    double nextSeam() {
        // Stays infinite if no tile begins ahead of him, and then no hero could reach it.
        double seam = std::numeric_limits<double>::infinity();
        for (const Floor* tile : all<Floor>()) {
            // A tile's x is its middle, so half the width leads to its left edge.
            const double edge = tile->x() - tile->width() / 2;
            if (edge > hero().x()) {
                seam = std::min(seam, edge);
            }
        }
        return seam;
    }

    /// Holds the touch for 10 frames, and returns the height reached before the landing.
    double jump() {
        double top = hero().y();
        touchDown(kFinger);
        // Runs the 10 frames of the touch in any case, since he is still near the ground at first,
        // and then goes on until he is within 1 unit of the running line. y grows downwards, so
        // the smallest y is the top of the jump.
        for (int frame = 1; frame <= 10 || hero().y() < groundY - 1; ++frame) {
            run();
            top = std::min(top, hero().y());
            if (frame == 10) {
                touchUp(kFinger);
            }
        }
        return groundY - top;
    }

    int platformsTouched = 0;
    double groundY = 0;

private:
    engine::Subscription contacts_;
};

INSTANTIATE_TEST_SUITE_P(, SeamTest,
                         testing::Values(ScreenCase{{960, 640}, false},
                                         ScreenCase{{1136, 640}, true},
                                         ScreenCase{{2272, 1280}, false}),
                         screenName);

TEST_P(SeamTest, TheHeroRunsOverEverySeamAtFullSpeedAndOnTheGround) {
    const double start = hero().x();
    double slowest = 0;
    double highest = 0;
    int fewestTouched = platformsTouched;
    while (hero().x() < start + 3 * library().screen().screenWidth) {
        // Read before the frame, to compare the velocity after the step with the speed he went
        // into it with.
        const double speed = hero().xSpeed();
        run();
        // Starts at 0 and can just fall, so it ends as the worst loss: -3 would mean that a seam
        // had cost him 3 units a second.
        slowest = std::min(slowest, heroBody().linearVelocity().x - speed);
        highest = std::max(highest, std::abs(hero().y() - groundY));
        fewestTouched = std::min(fewestTouched, platformsTouched);
    }
    EXPECT_GT(slowest, -1) << "units per second below full speed";
    EXPECT_LT(highest, 1) << "units off the running line";
    // At least one body has to be under him after each frame, so he is handed from tile to tile
    // without leaving the ground.
    EXPECT_GE(fewestTouched, 1);
}

TEST_P(SeamTest, AJumpBegunJustAfterASeamRisesAsHighAsAnyOther) {
    // Each delay is tried at a new seam, which is looked up after the last landing. Together they
    // cover the first ten frames behind a seam, where a leftover contact could spoil the take-off.
    for (int delay = 0; delay < 10; ++delay) {
        const double seam = nextSeam();
        runUntil([&] { return hero().x() >= seam; });
        run(delay);
        EXPECT_NEAR(jump(), 119.3, 1) << delay << " frames after the seam";
    }
}

class EveryLaunchSize : public CourseTest, public testing::WithParamInterface<ScreenCase> {
protected:
    /// The top of the first body of the floor.
    double grass() {
        const auto tiles = all<Floor>();
        // The first tile need not have a body, so the search goes on to one that does. If there is
        // none, ensure() reports it before the end iterator could be dereferenced.
        const auto tile = std::ranges::find_if(
            tiles, [](const Floor* each) { return engine::Body::of(*each) != nullptr; });
        engine::ensure(tile != tiles.end(), "the floor has no body");
        return engine::Body::of(**tile)->contentBounds().top;
    }
    double feet() { return heroBody().contentBounds().bottom; }
};

// Two phones, a tablet, half of a wide screen, a square and two upright screens.
INSTANTIATE_TEST_SUITE_P(
    , EveryLaunchSize,
    testing::Values(ScreenCase{{960, 640}, false}, ScreenCase{{2272, 1280}, true},
                    ScreenCase{{1024, 768}, false}, ScreenCase{{1024, 768}, true},
                    ScreenCase{{960, 1080}, false}, ScreenCase{{960, 1080}, true},
                    ScreenCase{{960, 960}, false}, ScreenCase{{768, 1024}, true},
                    ScreenCase{{640, 1136}, false}),
    screenName);

// On a phone he starts 60 above the bottom of the screen, a little into the grass, and the first
// step of the world, which comes before the first frame is drawn, sets him on it.
TEST_P(EveryLaunchSize, TheHeroStartsOnTheGrassAndTheRunCanEnd) {
    options.pixels = GetParam().pixels;
    library().credits().setCredits(kCreditNoAds, GetParam().hasNoAds ? 1 : 0);
    isCourseLive = false;
    startRun();
    const double lift = GetParam().hasNoAds ? 0 : 34;
    EXPECT_NEAR(hero().y(), library().screen().screenBottom - 60 - lift, 0.001);
    // His feet begin 8 units below the top of the grass, and one step later they must be within
    // 0.5 of it.
    EXPECT_NEAR(feet() - grass(), 8, 0.01);
    for (int frame = 0; frame < 30; ++frame) {
        run();
        ASSERT_NEAR(feet(), grass(), 0.5) << "frame " << frame;
    }

    for (int life = 0; life < 3; ++life) {
        crash();
    }
    // Longer than the delay between the last death and the game over, which then adds the single
    // result.
    run(2s);
    EXPECT_EQ(results.size(), 1);
}

} // namespace
} // namespace test
