/*
 * Checks how the physics and the display objects move each other, when contacts are reported, what
 * a listener may do meanwhile and which bodies are refused. Bodies belong to groups below one
 * camera group, and a listener on each group notes "a meets b" or "a leaves b". As both sides of a
 * contact are told, one contact gives two notes. Running frames through contactsAfter() also
 * empties the notes, so each expectation covers the time since the last.
 */
#include "engine/physics/Physics.hpp"

#include "engine/display/Transitions.hpp"
#include "support/EngineTest.hpp"

#include <array>
#include <string>
#include <vector>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr double kHeroRadius = 26.50125;
constexpr double kFloorTop = 300;
// The hero's position is the circle's centre, so it rests one radius above the floor's top, at
// 273.49875.
constexpr Vec2 kOnTheFloor{0, kFloorTop - kHeroRadius};

Polygon box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        physics().setScale(45);
        // With 45 display units to one of physics, 20 means 900 units per second squared
        // downwards, or 30 units a second gained in each frame of a thirtieth of a second.
        physics().setGravity({0, 20});
        physics().start();
    }

    Physics& physics() { return engine().physics(); }

    /// Placed after it has got its body, as the game does it.
    Body& add(const std::string& id, BodyType type, Vec2 position,
              const std::vector<Fixture>& fixtures) {
        auto& object = camera.add<Group>();
        Body& body = physics().addBody(object, type, fixtures);
        object.setId(id);
        object.setPosition(position);
        object.on<CollisionEvent>([this](const CollisionEvent& event) {
            const char* verb = event.phase == CollisionEvent::Phase::Began ? " meets " : " leaves ";
            contacts_.push_back(event.target.id() + verb + event.other.id());
        });
        return body;
    }

    Body& addFloor() {
        // Without friction or bounce, nothing but the test's own forces changes the hero's speed
        // along the floor.
        return add("floor", BodyType::Static, {0, kFloorTop},
                   {{.shape = box(-500, 0, 500, 40), .friction = 0, .bounce = 0}});
    }

    Body& addHero(Vec2 position) {
        return add("hero", BodyType::Dynamic, position,
                   {{.shape = Circle{kHeroRadius}, .density = 2, .friction = 0, .bounce = 0}});
    }

    /// Its centre of mass is off its origin, as with any traced outline.
    Body& addFruit(Vec2 position) {
        Body& fruit = add("fruit", BodyType::Dynamic, position,
                          {{.shape = box(-7, -9, 12, 10), .isSensor = true}});
        // Damping this strong holds the fruit in place against gravity until a test sets it to 0.
        fruit.setLinearDamping(100);
        return fruit;
    }

    Body& addLog(Vec2 position) {
        return add("log", BodyType::Static, position, {{.shape = box(-20, -20, 20, 20)}});
    }

    std::vector<std::string> contactsAfter(int frames) {
        runFrames(frames);
        return std::exchange(contacts_, {});
    }

    Group& camera = stage().add<Group>();

private:
    std::vector<std::string> contacts_;
};

TEST_F(PhysicsTest, AForceOfTenBringsTheHeroToRunningSpeedInThirtyFrames) {
    addFloor();
    Body& hero = addHero(kOnTheFloor);
    int frames = 0;
    // The hero's mass is pi times 0.589 squared times 2, about 2.18, so a force of 10 adds some
    // 6.88 units a second per frame: 199.6 after 29 frames and 206.5 after 30. The limit of 100
    // ends the loop if the force has no effect.
    for (; hero.linearVelocity().x < 200 && frames < 100; ++frames) {
        // Applied anew before each step, since a force is used up by one.
        hero.applyForce({10, 0});
        runFrames();
    }
    EXPECT_EQ(frames, 30);

    const double speed = hero.linearVelocity().x;
    runFrames(5);
    EXPECT_NEAR(hero.linearVelocity().x, speed, 0.01) << "a force lasts for one step";
}

TEST_F(PhysicsTest, AJumpHeldForEightFramesRises119UnitsAndLands) {
    addFloor();
    Body& hero = addHero(kOnTheFloor);
    EXPECT_THAT(contactsAfter(30), UnorderedElementsAre("hero meets floor", "floor meets hero"));

    const double ground = hero.object().y();
    double peak = ground;
    for (int frame = 0; frame < 20; ++frame) {
        // Gravity takes 30 off the speed before each move, so the held frames rise 8 times 290/30,
        // about 77.3 units. The nine frames after that, from 260 down to 20 units a second, add
        // 42, which makes about 119.3.
        if (frame < 8) {
            hero.setLinearVelocity({0, -320});
        }
        runFrames();
        // The y axis points down, so the highest point is the smallest y.
        peak = std::min(peak, hero.object().y());
    }
    EXPECT_NEAR(ground - peak, 119, 0.5);
    // Also covers the frames of the loop above, hence the take-off as well as the landing.
    EXPECT_THAT(contactsAfter(30), UnorderedElementsAre("hero leaves floor", "floor leaves hero",
                                                        "hero meets floor", "floor meets hero"));
    EXPECT_NEAR(hero.object().y(), ground, 0.5);
}

TEST_F(PhysicsTest, AHeldBodyStaysExactlyInPlaceWhileItWobbles) {
    constexpr Vec2 kFarIntoARun{54321.1, 123.4};
    Body& fruit = addFruit(kFarIntoARun);
    for (int frame = 0; frame < 300; ++frame) {
        // The centre of mass lies off the origin, so a turn about the wrong point would shift the
        // fruit. The exact comparisons demand that position and rotation come back without the
        // slightest rounding, even this far out.
        fruit.object().setRotation(frame % 11 - 5.1);
        runFrames();
        ASSERT_EQ(fruit.object().rotation(), frame % 11 - 5.1);
    }
    EXPECT_EQ(fruit.object().position(), kFarIntoARun);

    // After a spell of rest, taking the damping away has to set the body moving again. Ten frames
    // of falling add 1 + 2 + ... + 10 = 55 units, just over the 50 asked for.
    runFrames(60);
    fruit.setLinearDamping(0);
    runFrames(10);
    EXPECT_GT(fruit.object().y(), kFarIntoARun.y + 50);
}

TEST_F(PhysicsTest, ASleepingSensorHearsOfAStaticBodyThatComesAndGoes) {
    addFruit({100, 100});
    // Long enough without motion for the body to fall asleep; the newcomer must be noticed all the
    // same.
    runFrames(60);
    Body& log = addLog({100, 100});
    EXPECT_THAT(contactsAfter(1), UnorderedElementsAre("fruit meets log", "log meets fruit"));

    runFrames(60);
    log.setActive(false);
    // Zero frames only collect what was noted so far: deactivating reports nothing itself, the
    // contact's end comes with a later frame.
    EXPECT_THAT(contactsAfter(0), IsEmpty()) << "never from inside the call";
    EXPECT_THAT(contactsAfter(60), UnorderedElementsAre("fruit leaves log", "log leaves fruit"));
    log.setActive(true);
    EXPECT_THAT(contactsAfter(60), UnorderedElementsAre("fruit meets log", "log meets fruit"));
    log.object().setX(400);
    EXPECT_THAT(contactsAfter(1), UnorderedElementsAre("fruit leaves log", "log leaves fruit"));
}

TEST_F(PhysicsTest, ARestingBodySleepsOnUntilItIsMovedOrMadeASensor) {
    addFloor();
    Body& hero = addHero(kOnTheFloor);
    runFrames(60);
    // Moving the display object moves its body and wakes it, so the hero drops back onto the floor
    // at its new x.
    hero.object().setPosition({200, 0});
    runFrames(60);
    EXPECT_NEAR(hero.object().x(), 200, 0.01);
    EXPECT_NEAR(hero.object().y(), kOnTheFloor.y, 1);

    // A sensor is not held up by the floor. Thirty frames of falling add about 465 units, well
    // past the 200 below the floor's top.
    hero.setSensor(true);
    runFrames(30);
    EXPECT_GT(hero.object().y(), kFloorTop + 200);
}

TEST_F(PhysicsTest, ATransitionCarriesTheBodyAlong) {
    addLog({200, 100});
    Body& fruit = addFruit({0, 100});
    engine().transitions().to(fruit.object(), {.x = 400}, {.time = 1s});
    // The transition takes 30 of the 40 frames and leads the fruit right through the log, which
    // spans x 180 to 220.
    EXPECT_THAT(contactsAfter(40), UnorderedElementsAre("fruit meets log", "log meets fruit",
                                                        "fruit leaves log", "log leaves fruit"));
    EXPECT_EQ(fruit.object().position(), (Vec2{400, 100}));
}

TEST_F(PhysicsTest, TheCameraAndTheObjectsScaleChangeOnlyWhatIsOnScreen) {
    Body& log = addLog({100, 100});
    addFruit({150, 100});
    // The gap between log and fruit is 23 units. If the scale reached the body, the log would
    // extend to x 160 and touch the fruit.
    log.object().setScale(3);
    camera.setPosition({-50, 10});
    EXPECT_THAT(contactsAfter(2), IsEmpty());

    // The bounds show the unscaled box, 80 to 120 across and down, moved by the camera's (-50,
    // 10).
    const Bounds bounds = log.contentBounds();
    EXPECT_THAT((std::array{bounds.left, bounds.top, bounds.right, bounds.bottom}),
                testing::Pointwise(testing::DoubleNear(0.01), {30, 90, 70, 130}));
}

TEST_F(PhysicsTest, EachPairOfFixturesThatTheFiltersAdmitIsOneContact) {
    const Fixture part{.shape = Circle{5}};
    // This mask does not admit the fruit, so only the two other parts touch it: two contacts, each
    // told to both sides.
    const Fixture aloof{.shape = Circle{5}, .filter = {.maskBits = 2}};
    add("web", BodyType::Static, {}, {part, aloof, part});
    addFruit({});
    EXPECT_THAT(contactsAfter(2), UnorderedElementsAre("web meets fruit", "web meets fruit",
                                                       "fruit meets web", "fruit meets web"));
}

TEST_F(PhysicsTest, AListenerMayRemoveObjectsAndChangeBodies) {
    Body& fruit = addFruit({});
    addLog({});
    addLog({});
    int heard = 0;
    fruit.object().on<CollisionEvent>([&](const CollisionEvent& event) {
        // The fruit lies on both logs, but removing it during the first contact keeps the second
        // from being reported. Its body can still be called until the listener returns, though it
        // is inactive already.
        ++heard;
        Body::of(event.other)->setActive(false);
        event.target.removeSelf();
        fruit.setLinearVelocity({1, 1});
        fruit.setType(BodyType::Static);
        EXPECT_FALSE(fruit.isActive());
        addHero({300, 0});
    });
    runFrames(3);
    EXPECT_EQ(heard, 1);
    // The two logs and the hero added by the listener remain; the fruit is gone.
    EXPECT_EQ(physics().bodies().size(), 3U);

    camera.removeSelf();
    runFrames();
    EXPECT_THAT(physics().bodies(), IsEmpty());
    EXPECT_THAT(contactsAfter(0), testing::Not(testing::Contains(testing::HasSubstr("leaves"))));
}

TEST_F(PhysicsTest, APausedWorldAndAnInactiveBodyStandStill) {
    Body& hero = addHero({});
    physics().pause();
    // A force applied during the pause is not saved up: the speed along x is still 0 at the end.
    hero.applyForce({1000, 0});
    runFrames(5);
    physics().start();
    hero.setActive(false);
    runFrames(5);
    EXPECT_EQ(hero.object().position(), Vec2{});

    hero.setActive(true);
    runFrames();
    // One active frame of gravity, 900/30, and nothing left over from the frames spent paused or
    // inactive.
    EXPECT_NEAR(hero.linearVelocity().y, 30, 0.01);
    EXPECT_EQ(hero.linearVelocity().x, 0);
}

TEST_F(PhysicsTest, ABadBodyIsRefusedAndLeavesNothingBehind) {
    // Nine corners are refused for their number although they also enclose nothing. The last
    // triangle does have an area, but two of its corners are only 0.05 units apart, too close to
    // count.
    const std::vector<std::pair<Fixture, std::string>> cases{
        {{.shape = Circle{0}}, "a circle fixture needs a positive radius"},
        {{.shape = Polygon{{0, 0}, {9, 9}}}, "a polygon fixture needs 3 to 8 corners"},
        {{.shape = Polygon(9)}, "a polygon fixture needs 3 to 8 corners"},
        {{.shape = Polygon{{0, 0}, {9, 9}, {18, 18}}}, "a polygon fixture needs an area"},
        {{.shape = Polygon{{0, 0}, {0, 0.05}, {90, 0}}}, "a polygon fixture needs an area"},
    };
    for (const auto& [fixture, message] : cases) {
        // The valid circle comes first, so a refusal has to undo what was already begun. The
        // camera is used each time, and would be reported as having a body if anything stayed
        // behind.
        const std::vector<Fixture> fixtures{{.shape = Circle{5}}, fixture};
        EXPECT_THAT([&] { physics().addBody(camera, BodyType::Dynamic, fixtures); },
                    throwsError(message));
    }
    Body& log = addLog({});
    EXPECT_THAT([&] { physics().addBody(log.object(), BodyType::Static, {}); },
                throwsError("the object has a body already"));
    EXPECT_THAT(physics().bodies(), ElementsAre(&log));
}

} // namespace
} // namespace test
