/*
 * Checks when timers, the chronometer and the reaction timer fire while they are paused, resumed,
 * replaced or cancelled. Listeners log a label with the game clock's reading in milliseconds,
 * runFor() moves that clock on, and the log is then compared with the expected times. timers()
 * works on top of library().pausableTimers(), so speed, pausing and counting there also affect the
 * timers started here. Other tests watch a shared pointer to see when listeners are released.
 */
#include "engine/core/EventChannel.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/time/ZelChronometer.hpp"
#include "zellibrary/time/ZelReactionTimer.hpp"
#include "zellibrary/time/ZelTimer.hpp"

#include <fmt/format.h>

namespace zel {
namespace {

using testing::ElementsAre;

class TimersTest : public test::LibraryTest {
protected:
    /// Logs the label with the game clock's reading.
    void note(std::string_view label) {
        log.push_back(fmt::format("{}@{:.0f}", label, engine().clock().now().count()));
    }
    // Keeps the bare pointer, so the label must outlive the timer; string literals do.
    ZelTimer::Listener noting(const char* label) {
        return [this, label] { note(label); };
    }
    ZelTimer& timers() { return library().timers(); }

    std::vector<std::string> log;
};

TEST_F(TimersTest, APauseKeepsWhatIsLeftOfTheInterval) {
    // The pause at 1400 leaves 600 ms of the second interval. The second pause at 1700 changes
    // nothing, and the resume at 2000 gives a tick at 2600. The end callback follows the third
    // tick at the same time.
    const Timer timer = library().pausableTimers().newTimer(
        1s, [this](const TimerEvent& event) { note(event.name); }, 3,
        {.name = "tick", .userData = "end", .onEnd = [this](auto& e) { note(e.userData); }});
    runFor(1400ms);
    timer.pause();
    runFor(300ms);
    timer.pause();
    runFor(300ms);
    timer.resume();
    runFor(5s);
    EXPECT_THAT(log, ElementsAre("tick@1000", "tick@2600", "tick@3600", "end@3600"));
    EXPECT_FALSE(timer.isActive());
}

TEST_F(TimersTest, TheSpeedFactorAppliesWhenAnIntervalIsArmed) {
    ZelPausableTimer& all = library().pausableTimers();
    all.setSpeed(ZelPausableTimer::SLOW);
    // At SLOW, 1000 ms take 1250. The switch to FAST at 1000 leaves the running interval alone, so
    // the first call still comes at 1250; the next interval takes only 500.
    const Timer timer = timers().delayedCall(1s, noting("t"), 2, Registration::Unregistered);
    runFor(1s);
    all.pauseAllTimers();
    all.setSpeed(ZelPausableTimer::FAST);
    all.resumeAllTimers();
    runFor(5s);
    EXPECT_THAT(log, ElementsAre("t@1250", "t@1750"));
}

TEST_F(TimersTest, AListenerMayPauseOrCancelItsOwnTimer) {
    // Declared before the timer is created, so that the listener can reach its own handle by
    // reference.
    Timer pausing;
    pausing = timers().delayedCall(
        100ms,
        [&] {
            note("p");
            // The next interval has only just begun at this point, so a full 100 ms are left: the
            // resumes at 1000 and 2000 lead to calls at 1100 and 2100.
            pausing.pause();
        },
        kForever);
    Timer cancelling;
    cancelling = library().pausableTimers().newTimer(150ms,
                                                     [&](auto&) {
                                                         note("c");
                                                         // Cancelling drops the second repetition and the end
                                                         // callback as well.
                                                         cancelling.cancel();
                                                     },
                                                     2, {.onEnd = [this](auto&) { note("end"); }});
    for (int i = 0; i < 2; ++i) {
        runFor(1s);
        pausing.resume();
    }
    runFor(1s);
    EXPECT_THAT(log, ElementsAre("p@100", "c@150", "p@1100", "p@2100"));
}

TEST_F(TimersTest, CancelAllSparesOnlyUnregisteredTimers) {
    TimerControls controls(timers());
    controls.startTimer("named", 100ms, noting("mixin"));
    timers().delayedCall(100ms, noting("plain"));
    timers().delayedCall(100ms, noting("spared"), Registration::Unregistered);
    const Timer paused = timers().delayedCall(100ms, noting("paused"));
    paused.pause();
    timers().cancelAll();
    // The timer was cancelled while paused, so this must not revive it.
    paused.resume();
    runFor(1s);
    EXPECT_THAT(log, ElementsAre("spared@100"));
}

TEST_F(TimersTest, ANewNumberedTimerNeverDisplacesOneInUse) {
    TimerControls controls(timers());
    controls.startTimer(100ms, noting("first"));
    controls.startTimer(1s, noting("running"));
    controls.startTimer(1s, noting("paused"));
    controls.pauseTimer(3);
    runFor(200ms);
    // Timer 1 has ended, while 2 is running and 3 is paused. Numbering by the count of live timers
    // would give 3 and push out the paused one.
    controls.startTimer(1s, noting("new"));
    // At 200 the running timer has 800 ms left and the other two a full second. After the resume
    // at 1200 they fire at 2000 and 2200.
    controls.pauseAllTimers();
    runFor(1s);
    controls.resumeAllTimers();
    runFor(2s);
    EXPECT_THAT(
        log, testing::UnorderedElementsAre("first@100", "running@2000", "paused@2200", "new@2200"));
}

TEST_F(TimersTest, NamedTimersAreReplacedWhileRunningAndEndWithTheirOwner) {
    {
        TimerControls controls(timers());
        controls.startTimer("slot", 100ms, noting("replaced"));
        controls.startTimer("slot", 100ms, noting("paused"));
        controls.pauseTimer("slot");
        // Only a running timer is replaced by its name. The paused one survives beside the newer,
        // and resumeTimer brings it back.
        controls.startTimer("slot", 200ms, noting("newer"), kForever);
        controls.resumeTimer("slot");
        runFor(300ms);
    }
    // The controls are gone at 300, which cancels the endless timer before its next call at 400.
    runFor(1s);
    EXPECT_THAT(log, ElementsAre("paused@100", "newer@200"));
}

TEST_F(TimersTest, EndedTimersLetGoOfWhatTheirListenersHoldAtOnce) {
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watch = held;
    for (int i = 0; i < 1000; ++i) {
        // Each listener holds a reference, and for the second kind the end callback does too, so
        // watch expires only when all of them are destroyed.
        timers().delayedCall(10ms, [held] {});
        library().pausableTimers().newTimer(10ms, [held](auto&) {}, 1, {.onEnd = [held](auto&) {}});
    }
    const Timer survivor = timers().delayedCall(
        1s, [] {}, kForever);
    // The test's own reference has to go first, or watch could never expire.
    held.reset();
    runFrames();
    EXPECT_TRUE(watch.expired());
    // The survivor was started through timers() and is counted here too.
    EXPECT_EQ(library().pausableTimers().activeCount(), 1U);
}

TEST_F(TimersTest, APausedTimerThatNothingHoldsIsLetGoOf) {
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watch = held;
    timers().delayedCall(100ms, [this, held] { note("forgotten"); });
    // The temporary handle dies at the end of this line, leaving a paused timer that nobody could
    // resume.
    timers().delayedCall(100ms, [this, held] { note("dropped"); }).pause();
    const Timer kept = timers().delayedCall(100ms, noting("kept"));
    kept.pause();
    const engine::Subscription owned =
        timers().delayedCall(100ms, noting("owned"), Registration::Unregistered);
    held.reset();

    ZelPausableTimer& all = library().pausableTimers();
    // Now the first timer is paused as well, with no handle to it, so both listeners are released.
    // The two timers with a handle or subscription wait for the resume.
    all.pauseAllTimers();
    EXPECT_TRUE(watch.expired());
    all.resumeAllTimers();
    runFor(1s);
    EXPECT_THAT(log, testing::UnorderedElementsAre("kept@100", "owned@100"));
}

TEST_F(TimersTest, ACountdownLeavesPausedTimeOutAndRefusesToPassItsLimit) {
    const auto listener = engine().events().listen<ChronometerEvent>([this](const auto& event) {
        const bool isUp = event.phase == ChronometerEvent::Phase::TimeUp;
        note(fmt::format("{}{:.1f}", isUp ? "up" : "", event.time.count()));
    });
    ZelChronometer countdown(timers(), engine().clock(), engine().events(),
                             {.tick = -1s, .countdown = true, .initialTime = 2s});
    countdown.start();
    // Stops halfway through the second tick; the pause reports 0.5. After the resume at 6500 the
    // missing 500 ms bring 0.0 at 7000. The tick at 8000 would go below zero, so it reports time
    // up with 0.0 instead.
    runFor(1500ms);
    countdown.pause();
    runFor(5s);
    countdown.resume();
    runFor(2s);
    EXPECT_THAT(log, ElementsAre("2.0@0", "1.0@1000", "0.5@1500", "0.0@7000", "up0.0@8000"));
    EXPECT_EQ(countdown.tickCount(), 3);
}

TEST_F(TimersTest, ReactionTimeRunsFromTheGoalWithoutThePauses) {
    const auto listener = engine().events().listen<ReactionTimerEvent>([this](const auto& event) {
        // The names follow the order of the phases; at() throws if a phase lies beyond them.
        constexpr std::array kNames{"start", "goal", "stop"};
        note(kNames.at(static_cast<std::size_t>(event.phase)));
    });
    ZelReactionTimer timer(timers(), engine().clock(), engine().events(),
                           {.timegoal = 1s, .timeout = 2s});
    // Striking before the start has no effect, and neither does stop() during the pause below; the
    // log shows no entry for either.
    timer.strikeGoal();
    timer.start();
    runFor(1100ms);
    timer.pause();
    timer.stop();
    runFor(3s);
    timer.resume();
    runFor(200ms);
    timer.strikeGoal();
    // 100 ms from the goal at 1000 to the pause at 1100, plus 200 ms after the resume at 4100.
    EXPECT_NEAR(timer.reactionTime().count(), 300, 1e-6);

    timer.start();
    // Nobody strikes, so the timeout stops the run 2 s after the goal at 5300.
    runFor(4s);
    EXPECT_NEAR(timer.reactionTime().count(), 2000, 1e-6);

    timer.start();
    // The reset silences the run: neither goal nor stop follows the start at 8300.
    timer.reset();
    runFor(4s);
    EXPECT_THAT(log, ElementsAre("start@0", "goal@1000", "stop@4300", "start@4300", "goal@5300",
                                 "stop@7300", "start@8300"));
}

} // namespace
} // namespace zel
