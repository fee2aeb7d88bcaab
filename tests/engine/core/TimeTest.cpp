#include "engine/core/Clock.hpp"
#include "engine/core/Easing.hpp"
#include "engine/core/Timers.hpp"
#include "support/EngineTest.hpp"

#include <cstdlib>
#include <ctime>
#include <memory>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

class TimersTest : public testing::Test {
protected:
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            timers.advanceTo(timeOfFrame(++frame));
        }
    }

    auto note(int mark) {
        return [this, mark] { marks.push_back(mark); };
    }

    Clock clock{0};
    Timers timers{clock};
    int frame = 0;
    std::vector<int> marks;
};

TEST_F(TimersTest, ADelayOfWholeFramesFiresOnThatFrameWheneverItStarts) {
    for (const int idle : {0, 1, 7, 100'000}) {
        runFrames(idle);
        for (int length = 1; length <= 90; ++length) {
            timers.schedule(kFrameTime * length,
                            [this, due = frame + length] { marks.push_back(frame - due); });
        }
        runFrames(90);
    }
    EXPECT_THAT(marks, testing::AllOf(testing::SizeIs(360), testing::Each(0)));
}

TEST_F(TimersTest, FireByDueTimeThenByAge) {
    timers.schedule(30ms, note(1));
    timers.schedule(10ms, note(2), 3);
    timers.schedule(20ms, note(3));
    runFrames(2);
    EXPECT_THAT(marks, ElementsAre(2, 2, 3, 1, 2));
    EXPECT_EQ(timers.activeCount(), 0);
}

TEST_F(TimersTest, AChainReadsItsDueTimesAndDoesNotDrift) {
    std::function<void()> link = [&] {
        marks.push_back(static_cast<int>(clock.now().count()));
        timers.schedule(20ms, link);
    };
    timers.schedule(20ms, link);
    runFrames(300);
    ASSERT_EQ(marks.size(), 500);
    EXPECT_EQ(marks[1], 40);
    EXPECT_EQ(marks.back(), 10'000);
}

TEST_F(TimersTest, NoDelayMeansTheNextFrame) {
    timers.schedule(
        0ms, [this] { marks.push_back(frame); }, kForever);
    timers.schedule(1ms, [this] { timers.schedule(-5ms, [this] { marks.push_back(-frame); }); });
    runFrames(3);
    EXPECT_THAT(marks, ElementsAre(1, 2, -2, 3));
}

TEST_F(TimersTest, CallbacksMayCancelThemselvesEachOtherAndAll) {
    Handle self;
    Handle other;
    self = timers.schedule(
        5ms,
        [&, mark = std::make_shared<int>(1)] {
            self.cancel();
            other.cancel();
            marks.push_back(*mark);
        },
        kForever);
    other = timers.schedule(5ms, note(2));
    timers.schedule(
        10ms,
        [this, mark = std::make_shared<int>(3)] {
            timers.cancelAll();
            timers.schedule(1ms, note(*mark));
        },
        kForever);
    timers.schedule(20ms, note(4));
    runFrames(3);
    EXPECT_THAT(marks, ElementsAre(1, 3));
}

TEST_F(TimersTest, CancelledOnesDoNotPileUpOrDisturbTheRest) {
    const auto captured = std::make_shared<int>();
    timers.schedule(2s, note(2));
    timers.schedule(1s, note(1));
    for (int i = 0; i < 1000; ++i) {
        timers.schedule(1ms * i, [captured] {}).cancel();
    }
    EXPECT_LT(captured.use_count(), 100);
    runFrames(60);
    EXPECT_THAT(marks, ElementsAre(1, 2));
}

TEST(ClockTest, ASimulatedCalendarFollowsTheFramesAndItsShifts) {
    Clock clock(fromLocalDate({.year = 2026, .month = 1, .day = 30, .hour = 23, .minute = 59}));
    clock.advanceTo(timeOfFrame(60 * kFramesPerSecond));
    EXPECT_EQ(clock.localDate(), (DateTime{.year = 2026, .month = 1, .day = 31, .weekday = 7}));

    clock.shiftCalendar(24h);
    clock.advanceTo(0ms);
    EXPECT_EQ(clock.localDate(), (DateTime{.year = 2026, .month = 2, .day = 1, .weekday = 1}));
    EXPECT_EQ(clock.now(), 60s);
}

TEST(ClockTest, LocalDatesKnowSummerTime) {
    const auto convertsSummerNoon = [] {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        const Timestamp noon = fromLocalDate({.year = 2026, .month = 6, .day = 31, .hour = 12});
        return noon == fromUtcDate({.year = 2026, .month = 7, .day = 1, .hour = 10}) &&
               toLocalDate(noon).hour == 12 && toUtcDate(noon).hour == 10;
    };
    // In a process of its own, since the time zone is global.
    EXPECT_EXIT(std::_Exit(convertsSummerNoon() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(EasingTest, CurvesPassThroughTheirEndsAndTheirKnownValues) {
    using namespace easing;
    struct Family {
        Easing in, out, inOut;
        double inAtQuarter, inOutAtQuarter;
    };
    for (const Family& family : {
             Family{inQuad, outQuad, inOutQuad, 0.0625, 0.125},
             Family{inCubic, outCubic, inOutCubic, 0.015625, 0.0625},
             Family{inQuart, outQuart, inOutQuart, 0.003906, 0.03125},
             Family{inQuint, outQuint, inOutQuint, 0.000977, 0.015625},
             Family{inExpo, outExpo, inOutExpo, 0.005524, 0.015625},
             Family{inSine, outSine, inOutSine, 0.076120, 0.146447},
             Family{inCirc, outCirc, inOutCirc, 0.031754, 0.066987},
             Family{inElastic, outElastic, inOutElastic, -0.005524, 0.011969},
             Family{inBack, outBack, inOutBack, -0.064137, -0.099682},
             Family{inBounce, outBounce, inOutBounce, 0.027344, 0.117188},
         }) {
        SCOPED_TRACE(family.inAtQuarter);
        for (const Easing curve : {family.in, family.out, family.inOut}) {
            EXPECT_EQ(curve(0), 0);
            EXPECT_EQ(curve(1), 1);
        }
        EXPECT_NEAR(family.in(0.25), family.inAtQuarter, 1e-6);
        EXPECT_NEAR(family.out(0.75), 1 - family.inAtQuarter, 1e-6);
        EXPECT_NEAR(family.inOut(0.25), family.inOutAtQuarter, 1e-6);
        EXPECT_NEAR(family.inOut(0.75), 1 - family.inOutAtQuarter, 1e-6);
    }
}

} // namespace
} // namespace test
