/*
 * Checks the order of events over an application's life: launch, the phases of a frame, suspending
 * and resuming, exit and destruction. The application, the groups and the callbacks append words
 * to one string owned by the fixture, and comparing it whole shows both the order and what did not
 * happen. SetUp launches the application and clears the log, so tests start from an empty one.
 */
#include "engine/core/EventChannel.hpp"
#include "engine/core/Timers.hpp"
#include "engine/desktop/Host.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Transitions.hpp"
#include "engine/physics/Physics.hpp"
#include "support/EngineTest.hpp"

#include <array>

namespace test {
namespace {

using namespace engine;

/// Logs the application events and the touches that nobody handles.
class LoggingApplication : public Application {
public:
    LoggingApplication(Engine& engine, std::string& log) : log_(log) {
        system_ = engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
            // The event's type is the index, so the words must stay in the order of its
            // enumerators; the same goes for the touch phases below.
            log_ += std::array{"start ", "suspend ", "resume ", "exit "}[int(event.type)];
        });
        touches_ = engine.events().listen<TouchEvent>([this](const TouchEvent& event) {
            log_ += std::array{"down ", "move ", "up ", "cancel "}[int(event.phase)];
        });
    }
    ~LoggingApplication() override { log_ += "~application "; }

    void onLaunch() override { log_ += "launch "; }

private:
    std::string& log_;
    Subscription system_;
    Subscription touches_;
};

// Logs its destruction, which tells it apart from its mere removal from the display.
class LoggingGroup : public Group {
public:
    LoggingGroup(Display& display, std::string& log) : Group(display), log_(log) {}
    ~LoggingGroup() override { log_ += "~group "; }

private:
    std::string& log_;
};

class EngineLifeTest : public EngineTest {
protected:
    void SetUp() override {
        engine().launch(
            [this](Engine& host) { return std::make_unique<LoggingApplication>(host, log); });
        ASSERT_EQ(takeLog(), "launch start ");
    }
    // The application's destructor writes to the log, a member of this fixture that is destroyed
    // before the base class, so the application has to go first.
    void TearDown() override { restartEngine(); }

    // Takes whatever arguments it is given, so one helper serves events, transitions and HTTP
    // answers alike.
    auto note(const char* word) {
        return [this, word](const auto&...) { log += std::string(word) + ' '; };
    }
    std::string takeLog() { return std::exchange(log, {}); }

    Rect& addBall() {
        auto& ball = display().add<Rect>(Bounds{0, 0, 10, 10});
        engine().physics().addBody(ball, BodyType::Dynamic, std::array{Fixture{Circle{5}}});
        return ball;
    }

    std::string log;
};

TEST_F(EngineLifeTest, AFrameRunsItsPhasesInOrderAndDestroysRemovedObjectsBetweenThem) {
    const auto frames = engine().events().listen<FrameEvent>(note("frame"));
    Rect& ball = addBall();
    // This transition and the timer below last 1 ms, less than a frame, so both finish in the
    // single frame that is run.
    engine().transitions().to(ball, {.alpha = 0}, {.time = 1ms, .onComplete = note("transition")});
    // The two balls lie on the same spot and so touch in the first step; only this one listens,
    // which makes one "contact".
    addBall().on<CollisionEvent>(note("contact"));
    engine().physics().start();
    engine().timers().schedule(1ms, [this] {
        display().add<LoggingGroup>(log).removeSelf();
        log += "timer ";
    });
    // A request without an address fails without the network and is answered on the next frame.
    engine().http().request({}, note("http"));

    runFrames();
    EXPECT_EQ(takeLog(), "http timer ~group contact transition frame ");
}

TEST_F(EngineLifeTest, SuspendingCancelsTouchesAndStopsTimeAndInput) {
    runFrames(3);
    touchDown({1, 1});
    // Resuming while running and suspending twice leave no trace in the log.
    engine().resume();
    engine().suspend();
    engine().suspend();
    // These ten frames do not count: 3 before and 27 after make the 30 frames of one second. The
    // tap and the back key are dropped, and the later release belongs to a touch already
    // cancelled.
    runFrames(10);
    tap({2, 2});
    pressBack();
    engine().resume();
    touchUp({1, 1});
    runFrames(27);
    EXPECT_EQ(takeLog(), "down cancel suspend resume ");
    EXPECT_EQ(engine().clock().now(), 1s);
}

TEST_F(EngineLifeTest, OnlyAnUnhandledBackKeyEndsTheApplication) {
    auto handler = engine().events().listen<KeyEvent>([] { return true; });
    pressBack();
    EXPECT_FALSE(engine().hasEnded());

    handler.cancel();
    pressBack();
    EXPECT_TRUE(engine().hasEnded());
    // Once ended, the engine neither announces the exit again nor resumes nor passes on touches.
    engine().exit();
    engine().resume();
    tap({1, 1});
    EXPECT_EQ(takeLog(), "exit ");
}

TEST_F(EngineLifeTest, AnApplicationThatAnnouncesItsOwnExitHearsItOnce) {
    const auto frames = engine().events().listen<FrameEvent>(note("frame"));
    engine().timers().schedule(1ms, [this] {
        // The exit comes in the timer phase, so neither the rest of this frame nor the second one
        // reaches the frame listener.
        engine().events().dispatch(SystemEvent{SystemEvent::Type::ApplicationExit});
        engine().device().requestExit();
    });
    runFrames(2);
    EXPECT_TRUE(engine().hasEnded());
    EXPECT_EQ(takeLog(), "exit ");
}

TEST_F(EngineLifeTest, AnEscapingErrorIsPrintedAndTheExitEventStillSent) {
    engine().timers().schedule(1ms, [] { throw Error("out of bananas"); });
    EXPECT_EQ(playToEnd(engine(), [this] { runFrames(); }), 1);
    EXPECT_EQ(takeConsole(), "error: out of bananas\n");
    EXPECT_EQ(takeLog(), "exit ");
}

TEST_F(EngineLifeTest, ObjectsAreDestroyedBeforeTheApplication) {
    display().add<LoggingGroup>(log);
    // Objects go first, so their destructors still find the application alive.
    restartEngine();
    EXPECT_EQ(takeLog(), "~group ~application ");
}

TEST_F(EngineLifeTest, CountsRiseWithWhatIsStartedAndFallWithItsObject) {
    const Engine::Counts before = engine().counts();
    Rect& ball = addBall();
    // The ball keeps the timer and the listener, so they end when it is destroyed, as do its body
    // and its transition.
    ball.keep(engine().timers().schedule(1s, [] {}));
    ball.keep(engine().events().listen<FrameEvent>([] {}));
    engine().transitions().to(ball, {.alpha = 0});
    EXPECT_EQ(engine().counts(),
              (Engine::Counts{before.objects + 1, 1, 1, 1, before.listeners + 1}));

    ball.removeSelf();
    runFrames();
    EXPECT_EQ(engine().counts(), before);
}

} // namespace
} // namespace test
