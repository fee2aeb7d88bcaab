#include "engine/display/Rect.hpp"
#include "engine/physics/Physics.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/time/ZelTransitionImproved.hpp"

#include <fmt/format.h>

#include <set>

namespace zel {
namespace {

using engine::DisplayObject;

constexpr double kTolerance = 1e-6;

class TweensTest : public test::LibraryTest {
protected:
    engine::Rect& addBox() { return stage().add<engine::Rect>(engine::Bounds{-5, -5, 5, 5}); }
    ZelTransitionImproved& tweens() { return library().tweens(); }

    TweenParams::Callback noting(const char* label) {
        return [this, label](DisplayObject& target) {
            log += fmt::format("{}:{:.0f} ", label, target.x());
        };
    }

    std::string log;
};

TEST_F(TweensTest, EachOfTheCurvesHasItsOwnWayToTheExactEnd) {
    std::vector<std::string> names{"linear"};
    for (const char* family :
         {"Quad", "Cubic", "Quart", "Quint", "Expo", "Sine", "Circ", "Elastic", "Back", "Bounce"}) {
        for (const char* side : {"in", "out", "inOut"}) {
            names.push_back(std::string(side) + family);
        }
    }
    std::set<double> waypoints;
    for (const std::string& name : names) {
        auto& box = addBox();
        tweens().to(box, {.x = 100}, {.time = 1s, .transition = easingNamed(name)});
        runFrames(7);
        waypoints.insert(box.x());
        runFrames(23);
        EXPECT_EQ(box.x(), 100) << name;
    }
    EXPECT_EQ(waypoints.size(), 31U);
    EXPECT_DOUBLE_EQ(easingNamed("inQuad")(0.3), 0.09);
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
    runFor(400ms);
    tweens().pauseAll();
    runFor(3s);
    tween.resume();
    runFor(400ms);
    EXPECT_NEAR(box.x(), 18, kTolerance);
    tween.record()->setTimeScale(2);
    runFor(200ms);
    EXPECT_EQ(log, "start:0 half:14 end:30 ");
}

TEST_F(TweensTest, ATweenCancelledByItsOwnCallbackCompletesThatFrameOnly) {
    auto& box = addBox();
    Tween tween;
    tween = tweens().to(
        box, {.x = 30},
        {.time = 1s, .onFrac = {0.5, [&](auto&) { tween.cancel(); }}, .onComplete = noting("end")});
    runFor(2s);
    EXPECT_NEAR(box.x(), 15, kTolerance);
    EXPECT_EQ(log, "");
}

TEST_F(TweensTest, FromJumpsAndComesBackAlsoInVelocity) {
    auto& box = addBox();
    box.setX(5);
    const engine::Fixture circle{.shape = engine::Circle{5}};
    auto& body = engine().physics().addBody(box, engine::BodyType::Dynamic, {&circle, 1});
    body.setLinearVelocity({7, 20});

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
    const Tween survivor = tweens().to(box, {.y = 1}, {.time = 1s});
    held.reset();
    runFrames();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(tweens().activeCount(), 1U);
}

TEST_F(TweensTest, SlotsReplaceByNameAndNeverByNumber) {
    auto& box = addBox();
    ImprovedTransitionControls controls;
    controls.startTransition("move", tweens().to(box, {.x = 99}, {.onComplete = noting("old")}));
    controls.startTransition("move", tweens().to(box, {.x = 30}, {.time = 1s}));
    EXPECT_EQ(controls.startTransition(tweens().to(box, {.alpha = 0}, {.time = 100ms})), 1);
    EXPECT_EQ(controls.startTransition(tweens().to(box, {.y = 30}, {.time = 1s})), 2);
    runFor(200ms);
    EXPECT_EQ(controls.startTransition(tweens().to(box, {.rotation = 30})), 3);

    controls.pauseAllTransitions();
    controls.resumeTransition("move");
    runFor(2s);
    EXPECT_EQ(box.x(), 30);
    EXPECT_NEAR(box.y(), 6, kTolerance);
    EXPECT_EQ(log, "");
}

TEST_F(TweensTest, CancellingAllTransitionsSparesTheUnregisteredAndTheColours) {
    auto& box = addBox();
    ZelTransition& transitions = library().transitions();
    transitions.to(box, {.x = 100}, {.time = 1s});
    transitions.to(box, {.y = 100}, {.time = 1s}, Registration::Unregistered);
    transitions.colorTransition(box);
    transitions.cancelAll();
    runFor(500ms);
    EXPECT_EQ(box.x(), 0);
    EXPECT_NEAR(box.y(), 50, kTolerance);
    EXPECT_NEAR(box.fillColor().g, 127.5, kTolerance);
}

} // namespace
} // namespace zel
