/*
 * Feeds simulated touches and sensor readings to the input controls and checks what they report.
 * In the touch tests a listener turns each event into a short text, which a test then takes out
 * and compares in order. The touch fixtures place their surfaces around the screen centre or in a
 * corner, so that a touch can also begin outside them. The tilt tests send readings straight to
 * the event dispatcher and compare the position that is posted in return.
 */
#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/input/ZelAccelerometerControl.hpp"
#include "zellibrary/input/ZelDPad.hpp"
#include "zellibrary/input/ZelGestureRecognizer.hpp"
#include "zellibrary/input/ZelSwipe.hpp"
#include "zellibrary/input/ZelTouchControl.hpp"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace test {
namespace {

using engine::Bounds;
using engine::Orientation;
using engine::TouchEvent;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using zel::ZelDPad;
using Tilt = zel::ZelAccelerometerControl;

constexpr Vec2 kCenter{240, 160};

// The value serves as an index, so the names must stand in the order of the enumerators. A list of
// three leaves the fourth entry null, so it suits only an enum that never yields 3.
template <class Enum>
std::string nameOf(Enum value, const std::array<const char*, 4>& names) {
    return names.at(static_cast<std::size_t>(value));
}

class ControlsTest : public LibraryTest {
protected:
    void SetUp() override { ui().display.setMultitouch(true); }

    engine::Group& addSurface(const Bounds& bounds = {0, 0, 480, 320}) {
        auto& group = stage().add<engine::Group>();
        group.add<engine::Rect>(bounds);
        return group;
    }

    void cancel(Vec2 point, engine::TouchId id) {
        engine().touch(TouchEvent::Phase::Cancelled, point, id);
    }

    // Lines pile up here until heard() takes them out and leaves the list empty, so each
    // expectation covers just what happened since the one before.
    void note(std::string line) { heard_.push_back(std::move(line)); }
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

private:
    std::vector<std::string> heard_;
};

class DPadTest : public ControlsTest {
protected:
    /// 100 units square, at the centre of the screen.
    ZelDPad& addPad(ZelDPad::Options layout = {}) {
        const auto at = [](double x, double y) {
            return ZelDPad::ButtonOptions{.imageSheet = "assets/General/general.png",
                                          .sheetInfo = "assets.General.general",
                                          .defaultImageName = "box_notchecked",
                                          .overImageName = "box_checked",
                                          .xButtonOffset = x,
                                          .yButtonOffset = y};
        };
        layout.buttons = {
            .left = at(-32, 0), .up = at(0, -32), .right = at(32, 0), .down = at(0, 32)};
        // Events and buttonAt report a button by its id; this one has a name of its own to show
        // that the default can be replaced.
        layout.buttons.down.id = "duck";
        layout.x = kCenter.x;
        layout.y = kCenter.y;
        auto& pad = stage().add<ZelDPad>(ui(), layout);
        // A repeat sent while a button is held does not carry the pad as its target, which is how
        // the text " again" tells it from a first press.
        listener_ = ui().events.listen<zel::DPadEvent>([this, &pad](const zel::DPadEvent& event) {
            note(nameOf(event.phase, {"pressed ", "moved ", "released "}) +
                 event.button.value_or("none") + (event.target == &pad ? "" : " again"));
        });
        return pad;
    }

private:
    engine::Subscription listener_;
};

// The diagonals divide the square, and a point on one goes to a fixed side: both upper ones and
// the centre to up, the lower right to right, the lower left to down. The padding of 10 widens the
// half side from 50 to 60, so 60 still hits and 61 misses.
TEST_F(DPadTest, ThePadIsCutIntoFourTriangles) {
    const auto& pad = addPad({.padding = 10});
    const std::vector<std::pair<Vec2, std::string_view>> cases{
        {{0, 0}, "kDPadUp"},      {{30, -30}, "kDPadUp"}, {{-30, -30}, "kDPadUp"},
        {{30, 30}, "kDPadRight"}, {{-30, 30}, "duck"},    {{-31, 30}, "kDPadLeft"},
        {{60, 0}, "kDPadRight"},  {{0, 61}, "none"}};
    for (const auto& [point, id] : cases) {
        const auto* button = pad.buttonAt(kCenter + point);
        EXPECT_EQ(button ? button->id() : "none", id) << point.x << ", " << point.y;
    }
}

TEST_F(DPadTest, ASlidingFingerTakesThePressAlong) {
    const auto& pad = addPad();
    const auto& up = pad.button(zel::kDPadUp);
    touchDown(kCenter + Vec2{0, -30});
    // The button holds two images at once and swaps them by alpha: the first is hidden and the
    // second shown while it is pressed.
    EXPECT_EQ(std::pair(up.child(1).alpha(), up.child(2).alpha()), std::pair(0.0, 1.0));
    // The first step stays on up, the second crosses to right and the third leaves the pad, which
    // releases right. The fourth is still outside and says nothing; the last comes back in on the
    // lower button and presses it without a new touch.
    for (const Vec2 point : {Vec2{5, -30}, {30, 0}, {200, 0}, {210, 0}, {0, 30}}) {
        touchMove(kCenter + point);
    }
    // No hold delay was given, so a second of holding brings no repeat.
    runFor(1s);
    cancel(kCenter, 1);
    EXPECT_THAT(heard(), ElementsAre("pressed kDPadUp", "moved kDPadUp", "released kDPadUp",
                                     "pressed kDPadRight", "released kDPadRight", "pressed duck",
                                     "released duck"));
    EXPECT_EQ(std::pair(up.child(1).alpha(), up.child(2).alpha()), std::pair(1.0, 0.0));
    EXPECT_FALSE(pad.pressedButton());
}

TEST_F(DPadTest, AHeldButtonRepeatsUntilItIsLeftOrThePadGoes) {
    auto& pad = addPad({.holdDelayTime = 500ms});
    touchDown(kCenter + Vec2{0, -30});
    // At 30 frames a second 17 frames last about 567 ms, just short of the first repeat at 575,
    // and 22 frames last about 733 ms, just past the third at 725.
    runFrames(17);
    EXPECT_THAT(heard(), ElementsAre("pressed kDPadUp"));
    runFrames(5);
    EXPECT_EQ(heard(), std::vector<std::string>(3, "pressed kDPadUp again")) << "575, 650, 725";

    touchMove(kCenter + Vec2{-30, 0});
    // Changing the button starts the delay anew: 18 frames are 600 ms, enough for one repeat but
    // not for the next at 650.
    runFrames(18);
    EXPECT_THAT(heard(),
                ElementsAre("released kDPadUp", "pressed kDPadLeft", "pressed kDPadLeft again"));
    // Removing the pad under a held finger must also cancel the repeat timer, or it would go on
    // firing for a pad that is gone.
    pad.removeSelf();
    EXPECT_EQ(engine().counts().timers, 0);
}

class GestureTest : public ControlsTest {
protected:
    void SetUp() override {
        // Multitouch starts switched off, so the two-finger strokes can work only if the
        // recognizer turns it on, and stopping has a state to give back.
        ui().display.setMultitouch(false);
        auto& area = addSurface({-50, -25, 50, 25});
        area.setPosition(kCenter);
        recognizer.emplace(addSurface(), area, [this](std::string_view gesture, int fingers) {
            note(fmt::format("{} {}", gesture, fingers));
        });
        recognizer->start();
    }

    // All fingers go down before the first one moves, and all move before the first one lifts, so
    // they overlap as one gesture. The move and the lift happen at the same point.
    void stroke(Vec2 way, int fingers, Vec2 from = kCenter) {
        for (const auto step :
             {&GestureTest::touchDown, &GestureTest::touchMove, &GestureTest::touchUp}) {
            for (int id = 1; id <= fingers; ++id) {
                (this->*step)(step == &GestureTest::touchDown ? from : from + way, id);
            }
        }
    }

    std::optional<zel::ZelGestureRecognizer> recognizer;
};

TEST_F(GestureTest, NineGesturesAreToldApartWithOneFingerOrTwo) {
    // A shift of 10 along an axis still counts as standing still, while 50 counts as a swipe. Two
    // axes of at least 50 make a diagonal. Two fingers yield one event with the count 2, not one
    // event each.
    const std::vector<std::pair<Vec2, std::string_view>> cases{{{10, -10}, "kTap"},
                                                               {{50, 10}, "kSwipeRight"},
                                                               {{-60, 5}, "kSwipeLeft"},
                                                               {{0, -50}, "kSwipeUp"},
                                                               {{-10, 80}, "kSwipeDown"},
                                                               {{-55, -70}, "kSwipeUpperLeft"},
                                                               {{50, -50}, "kSwipeUpperRight"},
                                                               {{-50, 50}, "kSwipeBottomLeft"},
                                                               {{90, 50}, "kSwipeBottomRight"}};
    for (const int fingers : {1, 2}) {
        for (const auto& [way, gesture] : cases) {
            stroke(way, fingers);
            EXPECT_THAT(heard(), ElementsAre(fmt::format("{} {}", gesture, fingers)));
        }
    }
}

TEST_F(GestureTest, UndecidedStrokesDisagreeingFingersAndFarTouchesAreNoGesture) {
    // 30 is too far for a straight swipe and too short for a diagonal one; 11 is too far for a tap
    // and too short for a swipe.
    stroke({60, 30}, 1);
    stroke({11, 0}, 1);
    // A touch may begin beyond the area itself: a start 99 and 49 from its centre is accepted
    // below, while 100 is too far, although the area reaches just 50 and 25.
    stroke({0, 0}, 1, kCenter + Vec2{100, 0});
    touchDown(kCenter, 1);
    touchDown(kCenter, 2);
    touchMove(kCenter + Vec2{60, 0}, 1);
    touchMove(kCenter + Vec2{-60, 0}, 2);
    touchUp(kCenter + Vec2{60, 0}, 1);
    // This finger lifts left of the screen, outside the surface. Were it still counted, the next
    // tap would be reported with two fingers or not at all.
    touchUp({-20, 160}, 2);
    EXPECT_THAT(heard(), IsEmpty());

    stroke({0, 0}, 1, kCenter + Vec2{99, 49});
    EXPECT_THAT(heard(), ElementsAre("kTap 1")) << "the finger that lifted unheard is forgotten";
}

TEST_F(GestureTest, StoppingGivesBackTheFocusAndMultitouch) {
    stroke({60, 0}, 1);
    recognizer->stop();
    addSurface().on<TouchEvent>([this] { note("touch"); });
    // Two fingers are played, yet three touches arrive: the down, move and up of one finger. So
    // multitouch is off again, and the new surface receives what the recognizer held before.
    stroke({0, 0}, 2);
    EXPECT_THAT(heard(), ElementsAre("kSwipeRight 1", "touch", "touch", "touch"));
}

class SwipeTest : public ControlsTest {
protected:
    engine::Group& addSwiper(const zel::ZelSwipe::Options& limits = {}) {
        auto& surface = addSurface({200, 120, 280, 200});
        zel::ZelSwipe::addSwipeEventListener(surface, limits);
        surface.on<zel::SwipeEvent>([this](const zel::SwipeEvent& swipe) {
            note(nameOf(swipe.direction, {"left", "right", "up", "down"}));
        });
        return surface;
    }
};

TEST_F(SwipeTest, ATouchThatLiftsFastEnoughIsASwipe) {
    addSwiper();
    // Each case gives the way, the number of frames it takes and the directions expected. 20 over
    // 15 frames is too slow, while a single unit in no frames at all is fast enough. A slanting
    // stroke reports one swipe for each axis.
    const std::vector<std::tuple<Vec2, int, std::vector<std::string>>> cases{
        {{-60, 0}, 9, {"left"}},
        {{20, 0}, 15, {}},
        {{80, 60}, 6, {"right", "down"}},
        {{0, -1}, 0, {"up"}},
        {{0, 0}, 0, {}}};
    for (const auto& [way, frames, directions] : cases) {
        drag(kCenter, kCenter + way, frames);
        EXPECT_EQ(heard(), directions) << way.x << ", " << way.y;
    }
    drag({0, 0}, kCenter, 1);
    EXPECT_THAT(heard(), IsEmpty()) << "it began elsewhere";
}

TEST_F(SwipeTest, ATouchBeyondALimitIsOneSwipeAtOnceUntilTheListenerIsRemoved) {
    auto& surface = addSwiper({.xLimit = 20});
    // A second listener on the same surface changes nothing: with a limit of 1 the move to 20
    // would already be a swipe.
    zel::ZelSwipe::addSwipeEventListener(surface, {.xLimit = 1});
    const auto beneath = ui().events.listen<TouchEvent>([this] { note("passed"); });
    touchDown(kCenter);
    for (const double x : {20, 21, 30}) {
        touchMove(kCenter + Vec2{x, 0});
    }
    touchUp(kCenter + Vec2{30, 0});
    // Five touch events pass through, so the swipe does not keep them from others. The swipe comes
    // with the move to 21, the first beyond 20, and neither the move to 30 nor the lift adds
    // another.
    EXPECT_THAT(heard(), ElementsAre("passed", "passed", "right", "passed", "passed", "passed"));

    zel::ZelSwipe::removeSwipeEventListener(surface);
    drag(kCenter, kCenter + Vec2{30, 0}, 1);
    EXPECT_THAT(heard(), testing::Each("passed"));
    zel::ZelSwipe::addSwipeEventListener(surface);
    drag(kCenter, kCenter + Vec2{-30, 0}, 1);
    EXPECT_THAT(heard(), testing::Contains("left"));
}

class TouchControlTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A first touch must begin on this surface of 100 by 100; fingers that follow may land
        // anywhere.
        control.emplace(ui().events, addSurface({0, 0, 100, 100}));
        control->activate();
        listener_ =
            ui().events.listen<zel::TouchControlEvent>([this](const zel::TouchControlEvent& event) {
                note(nameOf(event.phase, {"began", "moved", "ended", "cancelled"}) +
                     (event.position ? fmt::format(" {}", event.position->x) : ""));
            });
    }

    std::optional<zel::ZelTouchControl> control;

private:
    engine::Subscription listener_;
};

// The second finger takes over silently, so the move of the first to 11 is ignored. When the
// second lifts, the position falls back to 10, where the first went down, and no end is posted.
// The end comes with the last finger, at 301; the tap at 400 starts nothing.
TEST_F(TouchControlTest, TheLatestFingerThatIsStillDownSteers) {
    touchDown({10, 0}, 1);
    touchDown({200, 0}, 2);
    EXPECT_EQ(control->position(), (Vec2{200, 0}));
    touchMove({11, 0}, 1);
    touchMove({201, 0}, 2);
    touchUp({201, 0}, 2);
    EXPECT_EQ(control->position(), (Vec2{10, 0}));
    touchMove({12, 0}, 1);
    touchDown({300, 0}, 3);
    touchUp({12, 0}, 1);
    touchUp({301, 0}, 3);
    tap({400, 0});
    EXPECT_THAT(heard(), ElementsAre("began 10", "moved 201", "moved 12", "ended 301"));

    touchDown({400, 0});
    touchUp({50, 0});
    EXPECT_THAT(heard(), ElementsAre("ended 50")) << "the end of a touch that began elsewhere";
}

TEST_F(TouchControlTest, ACancelledTouchLeavesLikeAnEndedOne) {
    touchDown({10, 0}, 1);
    touchDown({20, 0}, 2);
    // Losing a finger that does not steer is silent; the last one to go posts the cancellation.
    cancel({10, 0}, 1);
    cancel({20, 0}, 2);
    tap({400, 0});
    tap({30, 0});
    EXPECT_THAT(heard(), ElementsAre("began 10", "cancelled 20", "began 30", "ended 30"));
}

TEST_F(TouchControlTest, DeactivatingAlwaysSendsAnEnd) {
    control->deactivate();
    control->activate();
    touchDown({10, 0});
    control->deactivate();
    touchUp({20, 0});
    control->activate();
    tap({30, 0});
    // Deactivating without a touch posts an end that has no position; with a finger down it posts
    // the last known one. The lift at 20 comes too late to be heard.
    EXPECT_THAT(heard(), ElementsAre("ended", "began 10", "ended 10", "began 30", "ended 30"));
}

struct Sensor : engine::Accelerometer {
    void setFrequency(double readingsPerSecond) override { frequency = readingsPerSecond; }
    Orientation orientation() const override { return Orientation::LandscapeRight; }

    double frequency = 0;
};

class TiltTest : public ControlsTest {
protected:
    zel::AccelerometerControlEvent read(const engine::AccelerometerEvent& reading) {
        // -1 lies outside the ranges used here, so a position of (-1, -1) means that no event was
        // posted. The subscription lasts for this one reading.
        zel::AccelerometerControlEvent posted{{}, -1, -1};
        const auto listener = ui().events.listen<zel::AccelerometerControlEvent>(
            [&](const zel::AccelerometerControlEvent& event) { posted = event; });
        ui().events.dispatch(reading);
        return posted;
    }

    Vec2 positionAt(double xGravity, double yGravity) {
        const auto event = read({.xGravity = xGravity, .yGravity = yGravity});
        return {event.x, event.y};
    }

    Tilt::Options square{.xMin = 0, .xMax = 400, .yMin = 0, .yMax = 400};
    Sensor sensor;
};

TEST_F(TiltTest, TiltIsMappedOntoTheScreenInFourOrientationsAndCalibrated) {
    using enum Orientation;
    square.suportedOrientations = {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
                                   FaceUp};
    Tilt control(ui(), &sensor, square);
    control.activate();
    EXPECT_EQ(sensor.frequency, 10);
    EXPECT_EQ(positionAt(0.25, 0.125), (Vec2{150, 300})) << "as the device is held";

    // FaceUp follows LandscapeLeft because it has no axes of its own and keeps those of the
    // orientation before it.
    for (const auto& [orientation, position] : {std::pair{Portrait, Vec2{300, 150}},
                                                {PortraitUpsideDown, {100, 250}},
                                                {LandscapeLeft, {250, 100}},
                                                {FaceUp, {250, 100}},
                                                {LandscapeRight, {150, 300}}}) {
        ui().events.dispatch(engine::OrientationEvent{orientation});
        // calibrate() takes the latest reading as level, so one must arrive first. The next one
        // differs by 0.25 and 0.125, and each difference is multiplied by the range of 400: in
        // Portrait 200 + 100 and 200 - 50.
        positionAt(0.5, -1);
        control.calibrate();
        EXPECT_EQ(positionAt(0.5, -1), (Vec2{200, 200}));
        EXPECT_EQ(positionAt(0.75, -0.875), position);
    }
    EXPECT_EQ(control.accelerometerGravity(), (Vec2{-0.875, 0.75})) << "along the screen's axes";
    EXPECT_EQ(control.gravityOffset(), (Vec2{1, -0.5}));
}

TEST_F(TiltTest, GainsAreSeparateThePositionIsClampedAndInstantsAreSummed) {
    square.xAcceleration = 2;
    Tilt control(ui(), &sensor, square);
    control.activate();
    ui().events.dispatch(engine::OrientationEvent{Orientation::LandscapeLeft});
    // The gain belongs to the x axis of the device, which here moves the screen's y: 200 - 0.125 *
    // 2 * 400 = 100, while x is 200 + 0.25 * 400 = 300.
    EXPECT_EQ(positionAt(0.125, 0.25), (Vec2{300, 100}));
    EXPECT_EQ(positionAt(0.6, 0.6), (Vec2{400, 0}));

    read({.xInstant = 0.25, .yInstant = 0.25});
    // The totals add up the instants of both readings: (0.25 + 0.5) * 2 = 1.5 for x, and -0.25 for
    // y, whose sign is turned. accelerometerInstant() holds the last reading alone, without the
    // gain.
    const auto event = read({.zGravity = -1, .xInstant = 0.5});
    EXPECT_EQ(std::tuple(event.xInstant, event.xGravityTotal, event.yGravityTotal, event.zGravity),
              std::tuple(1, 1.5, -0.25, -1));
    EXPECT_EQ(control.accelerometerInstant(), (Vec2{0.5, 0}));

    control.deactivate();
    EXPECT_EQ(positionAt(0.1, 0.1), (Vec2{-1, -1}));
}

TEST_F(TiltTest, ItNeedsAnOrientationButNoSensor) {
    EXPECT_EQ(Tilt(ui(), nullptr, {}).position(), kCenter);
    square.suportedOrientations.clear();
    EXPECT_THAT([&] { Tilt(ui(), &sensor, square); },
                throwsError("ERROR : GameControl : addAccelerometerControl - Suported orientations "
                            "is empty!"));
}

} // namespace
} // namespace test
