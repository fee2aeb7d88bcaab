/*
 * Moves boxes on the stage with tweens and transitions and checks where they stand after a given
 * game time. A test starts a tween on a box from addBox(), lets runFor() advance the clock, then
 * reads the box's properties and the log that the callbacks from noting() fill with a label and
 * the current x. Covered are the easing curves, pausing and time scale, cancelling, physics
 * velocity, vanished targets and the release of callbacks. The last tests deal with the slots in
 * which controls hold tweens by name or number.
 */
#include "engine/display/Rect.hpp"
#include "engine/physics/Physics.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/time/ZelTransitionImproved.hpp"

#include <fmt/format.h>

#include <array>

namespace zel {
namespace {

using engine::DisplayObject;

constexpr double kTolerance = 1e-6;

class TweensTest : public test::LibraryTest {
protected:
    engine::Rect& addBox() { return stage().add<engine::Rect>(engine::Bounds{-5, -5, 5, 5}); }
    ZelTransitionImproved& tweens() { return library().tweens(); }

    TweenParams::Callback noting(const char* label) {
        // Logs x as it stands at the moment of the call, rounded to a whole number.
        return [this, label](DisplayObject& target) {
            log += fmt::format("{}:{:.0f} ", label, target.x());
        };
    }

    std::string log;
};

/// Where each curve stands at 0.3 and 0.8 of a second on the way from 10 to -30, by Penner's own
/// equations in his form (elapsed, start, change, duration).
struct Waypoints {
    const char* curve;
    double at300ms;
    double at800ms;
};

// inQuad, for example, gives 10 - 40 x 0.09 = 6.4 and 10 - 40 x 0.64 = -15.6. The back and elastic
// curves leave the range from 10 to -30 on purpose. The size must match the rows: spare elements
// would be filled with a null name and zeros.
constexpr std::array<Waypoints, 31> kPennersWaypoints{{
    {"linear", -2, -22},
    {"inQuad", 6.4, -15.6},
    {"outQuad", -10.4, -28.4},
    {"inOutQuad", 2.8, -26.8},
    {"inCubic", 8.92, -10.48},
    {"outCubic", -16.28, -29.68},
    {"inOutCubic", 5.68, -28.72},
    {"inQuart", 9.676, -6.384},
    {"outQuart", -20.396, -29.936},
    {"inOutQuart", 7.408, -29.488},
    {"inQuint", 9.9028, -3.1072},
    {"outQuint", -23.2772, -29.9872},
    {"inOutQuint", 8.4448, -29.7952},
    {"inExpo", 9.6875, 0},
    {"outExpo", -25, -29.84375},
    {"inOutExpo", 8.75, -29.6875},
    {"inSine", 5.64026096753, -17.639320225},
    {"outSine", -8.15961998958, -28.0422606518},
    {"inOutSine", 1.75570504585, -26.1803398875},
    {"inCirc", 8.15756805668, -6},
    {"outCirc", -18.5657137142, -29.1918358845},
    {"inOutCirc", 6, -28.3303027798},
    {"inElastic", 10.15625, 15},
    {"outElastic", -25, -30.078125},
    {"inOutElastic", 9.0424444461, -30.15625},
    {"inBack", 13.2079816, -1.7679104},
    {"outBack", -26.2852904, -31.8580224},
    {"inOutBack", 13.15333936, -33.70222624},
    {"inBounce", 7.225, -17.9},
    {"outBounce", -17.225, -27.6},
    {"inOutBounce", 8.2, -25.45},
}};

TEST_F(TweensTest, EachOfTheCurvesFollowsPennerToTheExactEnd) {
    constexpr double kWaypointTolerance = 1e-8;
    for (const auto& [curve, at300ms, at800ms] : kPennersWaypoints) {
        auto& box = addBox();
        box.setX(10);
        tweens().to(box, {.x = -30}, {.time = 1s, .transition = easingNamed(curve)});
        runFor(300ms);
        EXPECT_NEAR(box.x(), at300ms, kWaypointTolerance) << curve;
        runFor(500ms);
        EXPECT_NEAR(box.x(), at800ms, kWaypointTolerance) << curve;
        runFor(200ms);
        // Compared exactly: the last frame must set the target value itself, not a result of the
        // curve that carries rounding errors.
        EXPECT_EQ(box.x(), -30) << curve;
    }
    // An unknown name yields the linear curve, which returns its input.
    EXPECT_DOUBLE_EQ(easingNamed("wobbly")(0.3), 0.3);
    EXPECT_EQ(tweens().activeCount(), 0U);
}

TEST_F(TweensTest, CallbacksComeInOrderAndPausedTimeDoesNotCount) {
    auto& box = addBox();
    const Tween tween = tweens().to(box, {.x = 30},
                                    {.time = 1s,
                                     .delay = 200ms,
                                     .onStart = noting("start"),
                                     .onFrac = {0.5, noting("half")},
                                     .onComplete = noting("end")});
    // The delay uses up 200 ms, so the tween is 200 ms in when it is paused.
    runFor(400ms);
    tweens().pauseAll();
    runFor(3s);
    // A single tween can be resumed after pauseAll(). 400 ms later it has run 600 of 1000 ms,
    // hence 30 x 0.6 = 18.
    tween.resume();
    runFor(400ms);
    EXPECT_NEAR(box.x(), 18, kTolerance);
    // At double speed the remaining 400 ms take 200.
    tween.record()->setTimeScale(2);
    runFor(200ms);
    // The halfway callback sees 14, not 15, because it runs before that frame moves the box.
    EXPECT_EQ(log, "start:0 half:14 end:30 ");
}

TEST_F(TweensTest, ATweenCancelledByItsOwnCallbackCompletesThatFrameOnly) {
    auto& box = addBox();
    Tween tween;
    tween = tweens().to(
        box, {.x = 30},
        {.time = 1s, .onFrac = {0.5, [&](auto&) { tween.cancel(); }}, .onComplete = noting("end")});
    runFor(2s);
    // The callback cancels before the box is moved, yet that frame is still applied and brings it
    // to 15. Later frames and the completion are dropped.
    EXPECT_NEAR(box.x(), 15, kTolerance);
    EXPECT_EQ(log, "");
}

TEST_F(TweensTest, FromJumpsAndComesBackAlsoInVelocity) {
    auto& box = addBox();
    box.setX(5);
    const engine::Fixture circle{.shape = engine::Circle{5}};
    auto& body = engine().physics().addBody(box, engine::BodyType::Dynamic, {&circle, 1});
    body.setLinearVelocity({7, 20});

    // With delta the values are offsets: x jumps to 5 + 10 and the vertical velocity to 20 + 40,
    // and both then return to where they were. The horizontal velocity of 7 is not part of the
    // tween and must stay untouched.
    tweens().from(box, {.x = 10}, {.delta = true, .vy = 40});
    EXPECT_EQ(box.x(), 15);
    EXPECT_NEAR(body.linearVelocity().y, 60, 1e-3);
    runFor(500ms);
    EXPECT_EQ(box.x(), 5);
    EXPECT_NEAR(body.linearVelocity().x, 7, 1e-3);
    EXPECT_NEAR(body.linearVelocity().y, 20, 1e-3);
}

TEST_F(TweensTest, ARemovedTargetEndsItsTweenWithOneLine) {
    auto& box = addBox();
    tweens().to(box, {.x = 30}, {.onComplete = noting("end")});
    runFrames();
    // Discards earlier output, so that the comparison below proves there is exactly one line
    // although many frames pass.
    takeConsole();
    box.removeSelf();
    runFor(1s);
    EXPECT_EQ(takeConsole(), "Transition Warning: Object Missing. Cancelling transition.\n");
    EXPECT_EQ(log, "");
}

TEST_F(TweensTest, EndedTweensLetGoOfTheirCallbacksAtOnce) {
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watch = held;
    auto& box = addBox();
    for (int i = 0; i < 1000; ++i) {
        tweens().to(box, {.x = 1}, {.time = 10ms, .onComplete = [held](auto&) {}});
    }
    // Still running when the others end, so the release of their callbacks cannot depend on every
    // tween being finished.
    const Tween survivor = tweens().to(box, {.y = 1}, {.time = 1s});
    // The test's own reference has to go first, or watch could never expire.
    held.reset();
    runFrames();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(tweens().activeCount(), 1U);
}

TEST_F(TweensTest, SlotsReplaceByNameAndNeverByNumber) {
    auto& box = addBox();
    ImprovedTransitionControls controls;
    controls.startTransition("move", tweens().to(box, {.x = 99}, {.onComplete = noting("old")}));
    // Reusing the name cancels the tween to 99, and its completion callback never runs.
    controls.startTransition("move", tweens().to(box, {.x = 30}, {.time = 1s}));
    EXPECT_EQ(controls.startTransition(tweens().to(box, {.alpha = 0}, {.time = 100ms})), 1);
    EXPECT_EQ(controls.startTransition(tweens().to(box, {.y = 30}, {.time = 1s})), 2);
    runFor(200ms);
    // Number 1 is free again after 100 ms, but the new tween gets 3: numbers are not reused.
    EXPECT_EQ(controls.startTransition(tweens().to(box, {.rotation = 30})), 3);

    controls.pauseAllTransitions();
    controls.resumeTransition("move");
    runFor(2s);
    EXPECT_EQ(box.x(), 30);
    // Paused with everything else after 200 ms and never resumed: 30 x 0.2 = 6. Only "move" went
    // on.
    EXPECT_NEAR(box.y(), 6, kTolerance);
    EXPECT_EQ(log, "");
}

TEST_F(TweensTest, ANewNumberedTransitionNeverDisplacesOneInUse) {
    auto& box = addBox();
    ZelTransition& transitions = library().transitions();
    TransitionControls controls;
    controls.startTransition(transitions.to(box, {.alpha = 0}, {.time = 100ms}));
    controls.startTransition(transitions.to(box, {.x = 30}, {.time = 1s}));
    controls.startTransition(transitions.to(box, {.y = 30}, {.time = 1s}));
    runFor(200ms);
    // Number 4 although one of the three has ended. Taking a number still in use would cut short a
    // move, and x or y would miss 30.
    EXPECT_EQ(controls.startTransition(transitions.to(box, {.rotation = 30}, {.time = 1s})), 4);
    runFor(1s);
    EXPECT_EQ(box.x(), 30);
    EXPECT_EQ(box.y(), 30);
}

TEST_F(TweensTest, CancellingAllTransitionsSparesTheUnregisteredAndTheColours) {
    auto& box = addBox();
    ZelTransition& transitions = library().transitions();
    transitions.to(box, {.x = 100}, {.time = 1s});
    transitions.to(box, {.y = 100}, {.time = 1s}, Registration::Unregistered);
    transitions.colorTransition(box);
    transitions.cancelAll();
    // x was cancelled before its first frame and stays at 0, while the unregistered y reaches half
    // of 100. A green of 127.5, midway between 0 and 255, shows that the colour transition went on
    // too.
    runFor(500ms);
    EXPECT_EQ(box.x(), 0);
    EXPECT_NEAR(box.y(), 50, kTolerance);
    EXPECT_NEAR(box.fillColor().g, 127.5, kTolerance);
}

} // namespace
} // namespace zel
