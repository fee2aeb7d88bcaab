/*
 * Drives the bar widgets through simulated frames and checks where their fills or markers then
 * stand and which events and callbacks have come in. The fixture builds the bars from plain
 * blocks; a horizontal fill 100 units wide stands at -100 when empty and at 0 when full, so its x
 * reads as a percentage. Events and completion callbacks collect as strings in one log, which
 * takeLog empties between the stages of a test. A frame lasts a thirtieth of a second, so 15
 * frames make 500 ms.
 */
#include "WidgetTest.hpp"
#include "zellibrary/ui/bars/LabeledLifeBar.hpp"
#include "zellibrary/ui/bars/ZelLevelIndicator.hpp"
#include "zellibrary/ui/bars/ZelLoadingBar.hpp"
#include "zellibrary/ui/bars/ZelPowerBar.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

namespace test {
namespace {

using namespace zel;
using engine::Vec2;
using testing::ElementsAre;

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

class BarsTest : public WidgetTest {
protected:
    /// Where the fills stand, in whole units.
    template <class Bar>
    static std::vector<double> xsOf(const Bar& bar) {
        std::vector<double> xs;
        for (const auto* image : bar.fillImages()) {
            xs.push_back(std::round(image->x()));
        }
        return xs;
    }

    /// Three layers of 10 points, each of which slides in within a second.
    static ZelLifeBar::Options lives(double value) {
        // The speed is in units per millisecond: a layer 100 units wide needs 1000 ms at 0.1.
        return {.fillImages = {block(100, 10), block(100, 10), block(100, 10)},
                .initialValue = value,
                .barValue = 10,
                .totalValue = 30,
                .speed = 0.1};
    }

    LevelBar& levelBar(double percent) {
        const LevelBarStyle look{.background = block(100, 10), .fill = block(100, 10)};
        // The fill travels from minX to 0, so p percent stand at x = -100 + p; 75 percent give
        // -25.
        LevelBar& bar =
            style().newLevelBar(stage(), {.style = look, .initialPercent = percent, .minX = -100});
        runFrames();
        return bar;
    }

    /// 200 units long; its events go to the log.
    ZelPowerBar& powerBar(ZelPowerBar::Options bar = {}) {
        bar.backgroundImage = block(20, 200);
        bar.markerImage = block(30, 4);
        auto& added = stage().add<ZelPowerBar>(ui(), bar);
        added.keep(engine().events().listen<PowerBarEvent>([this](const PowerBarEvent& event) {
            // The names are looked up by the numeric value of the phase, so they must stand in the
            // order of its enumerators; at() throws if a phase lies beyond the four.
            constexpr std::array kPhases{"start", "pause", "resume", "stop"};
            log.push_back(
                fmt::format("{} {:.0f}", kPhases.at(static_cast<int>(event.phase)), event.value));
        }));
        return added;
    }
};

TEST_F(BarsTest, ALifeBarSpreadsItsValueOverItsLayers) {
    auto& bar = stage().add<ZelLifeBar>(ui(), lives(0));
    // Each layer holds 10 points: 15 fills the first, half of the second and none of the third. At
    // exactly 20 the second is full and the third has not begun. Values beyond either end, even
    // one as large as 1e300, stop at all full or all empty.
    for (const auto& [value, xs] :
         std::vector<std::pair<double, std::vector<double>>>{{15, {0, -50, -100}},
                                                             {1e300, {0, 0, 0}},
                                                             {20, {0, 0, -100}},
                                                             {-5, {-100, -100, -100}}}) {
        bar.setValue(value);
        EXPECT_EQ(xsOf(bar), xs) << value;
    }

    auto upwards = lives(5);
    upwards.orientation = {0, -3};
    upwards.fillInset = {.left = 1, .top = 2, .right = 3, .bottom = 4};
    const auto& track = stage().add<ZelLifeBar>(ui(), upwards).track();
    // The orientation gives a direction and not a distance: its length of 3 leaves the start one
    // block height of 10 away, not 30. Left and top insets shift the start to (1, 10 + 2), right
    // and bottom ones pull the end back to (-3, -4).
    EXPECT_EQ(track.from, (Vec2{1, 12}));
    EXPECT_EQ(track.to, (Vec2{-3, -4}));
}

TEST_F(BarsTest, TheLayersOfALifeBarMoveOneAfterAnother) {
    auto& bar = stage().add<ZelLifeBar>(ui(), lives(15));
    bar.setValue(25, Animated::Yes);
    // One frame gets the movement going, and 15 more carry the second layer over its remaining 50
    // units. The third has not left -100 by then, because it waits for the second. The pause must
    // not count as time, so the 6 frames after it add 20 units.
    runFrames(1 + 15);
    EXPECT_THAT(xsOf(bar), ElementsAre(0, 0, -100));
    bar.pause();
    runFor(1s);
    bar.resume();
    runFrames(6);
    EXPECT_THAT(xsOf(bar), ElementsAre(0, 0, -80));

    bar.setValue(5, Animated::Yes);
    // Downwards the chain runs from the last layer to the first. The third layer needs 6 frames to
    // fall from -80 to -100, and in the next 15 the second falls by 50.
    runFrames(6 + 15);
    EXPECT_THAT(xsOf(bar), ElementsAre(0, -50, -100));
    // Fifteen frames empty the second layer and three more take the first to -10. It would go on
    // to -50 for the value 5, but stop() leaves it where it is.
    runFrames(15 + 3);
    bar.stop();
    runFor(2s);
    EXPECT_THAT(xsOf(bar), ElementsAre(-10, -100, -100));
}

TEST_F(BarsTest, AnOwnAnimationDrivesTheChainUntilANewValueComes) {
    std::function<void()> arrive;
    auto own = lives(0);
    own.animation = [&](ZelLifeBar&, int layer, double fraction, Animated,
                        std::function<void()> next) {
        log.push_back(fmt::format("{}:{}", layer, fraction));
        arrive = std::move(next);
    };
    auto& bar = stage().add<ZelLifeBar>(ui(), own);
    // This continuation belongs to the value given at construction. Once setValue has begun a new
    // chain, calling it must neither advance that chain nor add an entry to the log.
    const auto stale = arrive;
    log.clear();
    bar.setValue(15, Animated::Yes);
    stale();
    // Calling the continuation assigns arrive again from within the animation, so it is moved out
    // first and does not overwrite itself while it runs. The last layer of the chain receives an
    // empty function, which is why arrive is empty afterwards.
    std::exchange(arrive, {})();
    EXPECT_THAT(log, ElementsAre("3:0", "1:1", "2:0.5"));
    EXPECT_FALSE(arrive);
}

TEST_F(BarsTest, TheLabelOfALifeBarCountsAheadOfTheLayers) {
    auto& bar = LabeledLifeBar::newLabeled(ui(), style(), stage(), lives(25), {});
    EXPECT_EQ(bar.label().text(), "25/30");
    bar.setValue(10, Animated::Yes);
    runFor(500ms);
    bar.pause();
    runFor(1s);
    // The label counts from 25 to 10 within one second. Halfway it stands at 17.5, which is shown
    // rounded down, and the paused second does not count.
    EXPECT_EQ(bar.label().text(), "17/30");
    bar.resume();
    runFor(500ms);
    EXPECT_EQ(bar.label().text(), "10/30");
    // After the same second the layers are still behind: the third took 500 ms for its 50 units,
    // and the second has covered only half of its 100.
    EXPECT_THAT(xsOf(bar), ElementsAre(0, -50, -100));
}

TEST_F(BarsTest, ALifeBarWithoutSpeedLayersOrUnitsIsHarmless) {
    auto still = lives(0);
    still.speed = 0;
    auto unitless = lives(5);
    unitless.barValue = 0;
    auto& slow = LabeledLifeBar::newLabeled(ui(), style(), stage(), still, {});
    auto& empty = LabeledLifeBar::newLabeled(ui(), style(), stage(), unitless, {});
    auto& bare = LabeledLifeBar::newLabeled(ui(), style(), stage(), {.barValue = 10}, {});
    for (auto* bar : {&slow, &empty, &bare}) {
        bar->setValue(20, Animated::Yes);
    }
    runFor(300ms);
    // A life bar with speed 0 still moves, at a speed of its own: within 300 ms it has covered 150
    // of the 200 units that lead to the value 20.
    EXPECT_THAT(xsOf(slow), ElementsAre(0, -50, -100));
    // With no points per layer there is nothing to divide the value by, so the layers stay empty.
    EXPECT_THAT(xsOf(empty), ElementsAre(-100, -100, -100));
    EXPECT_EQ(bare.label().text(), "20/0");

    still.animation = "wobble";
    EXPECT_THROW(ZelLifeBar(ui(), still), engine::Error);
}

TEST_F(BarsTest, ALoadingBarShowsTheWayFromItsMinimumTowardsItsMaximumAndHoldsBeyondBoth) {
    // The filled share is (value - min) / (max - min), held between 0 and 1, and also works with
    // the ends swapped: from 100 to 0 the value 25 gives -75 / -100 = 0.75, hence x = -25. Equal
    // ends and a value that is no number leave the bar empty.
    for (const auto& [min, max, value, x] :
         std::vector<std::array<double, 4>>{{0, 100, 25, -75},
                                            {100, 0, 25, -25},
                                            {0, 100, 150, 0},
                                            {0, 100, -50, -100},
                                            {100, 0, 150, -100},
                                            {100, 0, -50, 0},
                                            {7, 7, 9, -100},
                                            {0, 100, kNoNumber, -100}}) {
        const ZelLoadingBar bar(ui(), {.initialValue = value,
                                       .minValue = min,
                                       .maxValue = max,
                                       .fillImages = {{block(100, 10)}}});
        EXPECT_THAT(xsOf(bar), ElementsAre(x)) << value << " from " << min << " to " << max;
    }
}

TEST_F(BarsTest, ALoadingBarStaysAsItWasOnWhatIsNoNumber) {
    auto& bar = stage().add<ZelLoadingBar>(
        ui(), ZelLoadingBar::Options{
                  .initialValue = 25, .maxValue = 100, .fillImages = {{block(100, 10), 1}}});
    // A value that is no number is ignored whole, with or without animation; the frame that runs
    // afterwards would reveal a movement begun by mistake.
    for (const Animated animated : {Animated::No, Animated::Yes}) {
        bar.setValue(kNoNumber, animated);
        bar.setPercent(kNoNumber, animated);
        runFrames();
        EXPECT_EQ(bar.value(), 25);
        EXPECT_EQ(bar.percent(), 0.25);
        EXPECT_THAT(xsOf(bar), ElementsAre(-75));
    }
}

TEST_F(BarsTest, EachFillOfALoadingBarHasItsOwnSpeedOrStays) {
    ZelLoadingBar::Options three{
        .maxValue = 10,
        .fillImages = {{block(100, 10), 1}, {block(100, 10), 2}, {block(100, 10), 0}},
        .speed = 0.1};
    auto& sliding = stage().add<ZelLoadingBar>(ui(), three);
    three.speed = 0;
    auto& still = stage().add<ZelLoadingBar>(ui(), three);
    three.speed = 0.001;
    three.animation = kLoadingBarAnimationScale;
    three.orientation = {-1, 0};
    auto& shrinking = stage().add<ZelLoadingBar>(ui(), three);
    for (auto* bar : {&sliding, &still, &shrinking}) {
        bar->setValue(10, Animated::Yes);
    }
    runFor(500ms);
    EXPECT_THAT(xsOf(sliding), ElementsAre(-50, 0, -100));
    // Unlike in a life bar, a speed of 0 keeps the fills of a loading bar where they are.
    EXPECT_THAT(xsOf(still), ElementsAre(-100, -100, -100));
    EXPECT_NEAR(shrinking.fillImages()[0]->xScale(), 0.5, 1e-6);
    // In scale mode the speed is scale per millisecond. The doubled speed would bring this fill to
    // 1 - 0.002 * 500 = 0, but the scale is held at 0.001 and never reaches zero.
    EXPECT_NEAR(shrinking.fillImages()[1]->xScale(), 0.001, 1e-9);
    EXPECT_EQ(shrinking.fillImages()[1]->yScale(), 1);
    EXPECT_EQ(shrinking.fillImages()[2]->xScale(), 1);
}

TEST_F(BarsTest, APowerBarRunsItsLegsAndSettles) {
    ZelPowerBar& bar = powerBar();
    bar.start();
    runFor(800ms);
    EXPECT_EQ(bar.marker().y(), 100);
    // A leg from end to end takes 800 ms, and start() without an argument runs ten of them. One
    // frame before the end of the tenth no stop may have come yet; an even number of legs ends at
    // 0 again.
    runFor(9 * 800ms - engine::kFrameTime);
    EXPECT_THAT(takeLog(), ElementsAre("start 0"));
    runFrames();
    EXPECT_THAT(takeLog(), ElementsAre("stop 0"));

    bar.startWithValue(30, 3);
    runFor(3 * 800ms);
    // Three legs from 0 end at the far side, 100. The marker then settles back to the requested 30
    // and reports its stop there.
    EXPECT_EQ(bar.getValue(), 100);
    runFor(1s);
    bar.start(10);
    EXPECT_THAT(takeLog(), ElementsAre("start 0", "stop 30", "stop 30", "start 30"));

    bar.reset();
    bar.start();
    runFor(200ms);
    bar.pause();
    runFor(1s);
    bar.resume();
    runFor(200ms);
    bar.stop();
    runFor(1s);
    EXPECT_THAT(log, ElementsAre("start 0", "pause 25", "resume 25", "stop 50"));
    EXPECT_NEAR(bar.getValue(), 50, 1e-6);
}

TEST_F(BarsTest, AMarkerBeyondAnEndReadsAsThatEnd) {
    ZelPowerBar& bar = powerBar();
    bar.setValue(-10);
    EXPECT_EQ(bar.getValue(), 0);
    bar.setValue(110);
    EXPECT_EQ(bar.getValue(), 100);
}

TEST_F(BarsTest, APowerBarNeedsASpeedButNoLength) {
    EXPECT_THAT([&] { powerBar({.speed = 0}); },
                throwsError("ERROR : ZelPowerBar : new - speed must be above 0"));
    // An orientation of zero length leaves no way to travel, so the bar reports its stop at 0
    // within a few frames instead of running through timed legs.
    powerBar({.orientation = {}}).start();
    runFrames(10);
    EXPECT_THAT(log, ElementsAre("start 0", "stop 0"));
}

TEST_F(BarsTest, ALevelBarWorksOffItsQueueInOrder) {
    LevelBar& bar = levelBar(40);
    const double textEnd = bar.levelTextLabel().contentBounds().right;
    bar.levelUp(123, logs("up"));
    bar.setPercentComplete(50, logs("half"));
    bar.setPercentComplete(75);
    runFrames(21);
    EXPECT_EQ(bar.levelTextLabel().text(), "LEVEL 01");
    runFrames();
    EXPECT_EQ(bar.levelTextLabel().text(), "LEVEL 123");
    // The longer number must grow to the left: the right edge of the text stays where it was with
    // the two-digit level.
    EXPECT_NEAR(bar.levelTextLabel().contentBounds().right, textEnd, 1e-6);
    EXPECT_THAT(takeLog(), ElementsAre("up"));
    runFrames();
    EXPECT_EQ(bar.fill().x(), -100);
    runFor(600ms);
    EXPECT_THAT(takeLog(), ElementsAre("half"));

    // A movement with a callback leaves the queue alone; the next one without moves it on.
    runFor(1s);
    EXPECT_EQ(bar.fill().x(), -50);
    // The 75 requested at the beginning is still waiting. This request gets the queue moving, and
    // the bar ends at -100 + 75 = -25, although 50 was asked for last.
    bar.setPercentComplete(50);
    runFor(1s);
    EXPECT_EQ(bar.fill().x(), -25);
}

TEST_F(BarsTest, AStoppedLevelBarDropsWhatWaitedAndTakesNewRequests) {
    LevelBar& bar = levelBar(0);
    bar.setPercentComplete(50, logs("cut short"));
    bar.levelUp(2, logs("dropped"));
    runFor(300ms);
    // The movement under way is no longer in the buffer, which holds just the level-up waiting
    // behind it.
    EXPECT_EQ(bar.actionBuffer().size(), 1U);
    bar.stop();
    EXPECT_TRUE(bar.actionBuffer().empty());
    bar.setPercentComplete(75);
    runFor(3s);
    EXPECT_EQ(bar.fill().x(), -25);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(BarsTest, AFillSoundLastsAsLongAsItsMovementAlsoInARow) {
    LevelBar& bar = levelBar(0);
    bar.setPercentComplete({.percent = 25, .sound = "hum"});
    bar.levelUp({.level = 2, .sound = "click", .barSound = "hum"});
    runFor(600ms);
    EXPECT_EQ(soundsPlaying(), 1);
    runFor(3s);
    EXPECT_EQ(soundsPlaying(), 0);
    EXPECT_EQ(engine().audio().takeJournal().size(), 3U);

    // Removing the bar in the middle of a movement must end its sound too.
    bar.setPercentComplete({.percent = 90, .sound = "hum"});
    bar.removeSelf();
    EXPECT_EQ(soundsPlaying(), 0);
}

TEST_F(BarsTest, AnIndicatorSpreadsItsMarkersAndFillsTheFirst) {
    const ZelLevelIndicator::Level level{block(8, 8), block(8, 8)};
    ZelLevelIndicator three(ui(),
                            {.levels = {level, level, level}, .offset = {.y = 5, .width = 200}});
    // Three markers have two gaps of 100 across the width of 200, so the third stands at 2 * 100.
    EXPECT_EQ(three.markers()[2]->position(), (Vec2{200, 10}));
    for (const auto& [shown, expected] :
         std::vector<std::pair<int, std::string>>{{2, "**."}, {9, "***"}, {-1, "..."}}) {
        three.setLevel(shown);
        std::string picture;
        // A marker adds one sign if exactly one of its images is visible, so a marker showing both
        // or neither would change the length of the picture.
        for (const auto* marker : three.markers()) {
            picture += marker->fullImage().isVisible() ? "*" : "";
            picture += marker->emptyImage().isVisible() ? "." : "";
        }
        EXPECT_EQ(picture, expected);
    }
    // A single marker has no gap to divide the width by and stays at 0.
    const ZelLevelIndicator one(ui(), {.levels = {level}, .offset = {.width = 200}});
    EXPECT_EQ(one.markers()[0]->x(), 0);
}

} // namespace
} // namespace test
