/*
 * Sends touches, pinches and frames to the two kinds of scrolling map and checks where content,
 * sliders and overlay end up. A map shows its content through a window; moving the content shifts
 * the sliders the other way, and both are held so that the content keeps covering the window. What
 * the kinds have in common runs once for each through a parameter, followed by tests for the bars,
 * the overlay, the callbacks of the big map and the elements it streams. Many tests finish with a
 * tap or an object count to show that no touch focus or listener stays behind.
 */
#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"
#include "support/Screenshot.hpp"
#include "zellibrary/ui/maps/MapOverlay.hpp"
#include "zellibrary/ui/maps/ZelBigMapScroll.hpp"
#include "zellibrary/ui/maps/ZelGroupManager.hpp"
#include "zellibrary/ui/maps/ZelMapScroll.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {
namespace {

using engine::Bounds;
using engine::Group;
using engine::Rect;
using engine::TouchEvent;
using engine::Vec2;
using testing::ElementsAre;
using zel::ZelGroupManager;

constexpr Bounds kWindow{40, 40, 440, 240};
// The content is 1600 x 800 and the window 400 x 200, both around (240, 140). Unscaled, it can
// therefore move by (1600 - 400) / 2 = 600 across and 300 down either way.
constexpr Bounds kMap{-560, -260, 1040, 540}; ///< Four windows each way, around the window.
constexpr Vec2 kCenter = kWindow.center();
constexpr engine::Color kGreen{0, 200, 0};
constexpr double kExact = 1e-6;

MATCHER_P(isAt, expected, "") {
    *result_listener << "is " << arg.x << ", " << arg.y;
    return (arg - expected).length() < kExact;
}

/// The screen is 480 x 320, from the origin.
class MapsTest : public LibraryTest {
protected:
    // One pixel per unit; this has to be set before the engine is first used in SetUp.
    MapsTest() { options.pixels = {480, 320}; }
    void SetUp() override {
        ui().display.setMultitouch(true);
        // What was printed during the start is dropped, so that a test can compare the console
        // output of a map exactly.
        takeConsole();
    }

    Group& addContent(const Bounds& bounds = kMap) {
        auto& content = stage().add<Group>();
        content.add<Rect>(bounds).setFillColor(kGreen);
        return content;
    }

    zel::ZelMapScroll::View& addMap(zel::ZelMapScroll::Options layout = {}) {
        layout.scrollBorders = kWindow;
        return library().mapScroll().addMapScrolling(addContent(), layout);
    }

    zel::ZelBigMapScroll::View& addBigMap(zel::MapCallbacks callbacks = {}) {
        return library().bigMapScroll().addMapScrolling(addContent(), {.scrollBorders = kWindow},
                                                        std::move(callbacks));
    }

    /// Takes the focus of its touches and consumes them, as a button does.
    int& addItem(zel::MapView& map) {
        auto& item = map.content().add<Rect>(Bounds::fromCenter(kCenter, {40, 40}));
        item.on<TouchEvent>([this, &item](const TouchEvent& touch) {
            // Once the focus is set, the events of this finger go to the item, which hides them
            // from a map without an overlay.
            display().setFocus(item, touch.id);
            itemTaps_ += touch.phase == TouchEvent::Phase::Ended ? 1 : 0;
            return true;
        });
        // The count is shared by all items of a test and handed out by reference, so a caller can
        // reset it and watch it grow.
        return itemTaps_;
    }

    /// Two fingers, the second moving so that they are each of `spans` apart in turn.
    void pinch(const std::vector<double>& spans) {
        touchDown(kCenter, 1);
        touchDown(kCenter + Vec2{spans.front(), 0}, 2);
        // The second finger starts at the first span, so that entry sets the distance from which
        // the pinch is measured and causes no zoom itself.
        for (const double span : spans) {
            touchMove(kCenter + Vec2{span, 0}, 2);
        }
        touchUp(kCenter + Vec2{spans.back(), 0}, 2);
        touchUp(kCenter, 1);
    }

    void cancel(engine::TouchId id) { engine().touch(TouchEvent::Phase::Cancelled, kCenter, id); }

    /// Whether a touch beside the window gets to the object under it, so no focus is left over.
    bool touchesGetThrough() {
        bool reached = false;
        auto& button = stage().add<Rect>(Bounds{0, 0, 20, 20});
        button.on<TouchEvent>([&] { return reached = true; });
        tap({10, 10});
        button.removeSelf();
        return reached;
    }

    static bool fillsWindow(const zel::MapView& map) {
        // The content is widened by the tolerance first; if it covers the window, uniting the two
        // does not enlarge it.
        const Bounds content = map.content().contentBounds().inflated(kExact);
        return content.united(kWindow) == content;
    }

private:
    int itemTaps_ = 0;
};

/// What the two kinds of view have in common; the parameter tells whether it is a big map.
class BothMapsTest : public MapsTest, public testing::WithParamInterface<bool> {
protected:
    zel::MapView& addView(std::optional<double> maxScale = std::nullopt) {
        if (GetParam()) {
            return library().bigMapScroll().addMapScrolling(
                addContent(), {.scrollBorders = kWindow, .maxScale = maxScale});
        }
        return addMap({.maxScale = maxScale});
    }
};
INSTANTIATE_TEST_SUITE_P(Kinds, BothMapsTest, testing::Bool());

TEST_P(BothMapsTest, ADragFollowsTheFingerUpToTheEdgeAndTheSlidersGoTheOtherWay) {
    auto& map = addView();
    const Rect& bottom = *map.bars().bottom().slider;
    const Rect& side = *map.bars().side().slider;
    touchDown(kCenter);
    touchMove(kCenter + Vec2{80, -40});
    EXPECT_THAT(map.content().position(), isAt(kCenter + Vec2{80, -40}));
    // The window shows a quarter of the content, so the sliders are a quarter of the window in
    // size and move a quarter of the way, backwards: 80 to the right become 20 to the left.
    EXPECT_THAT((Vec2{bottom.x(), side.y()}), isAt(kCenter + Vec2{-20, 10}));
    EXPECT_THAT((Vec2{bottom.width(), side.height()}), isAt(Vec2{100, 50}));

    touchMove({5000, -5000});
    // The finger goes far beyond the edge, but the content stops at its limit and the sliders at
    // the ends of the window.
    EXPECT_THAT(map.offset(), isAt(Vec2{600, -300}));
    EXPECT_NEAR(bottom.contentBounds().left, kWindow.left, kExact);
    EXPECT_NEAR(side.contentBounds().bottom, kWindow.bottom, kExact);
}

TEST_P(BothMapsTest, AThrowGlidesAtTheAverageSpeedAndDiesDown) {
    auto& map = addView();
    drag({100, 100}, {400, 100}, 90);
    runFrames();
    EXPECT_NEAR(map.offset().x, 300, kExact) << "the first frame only takes the time";
    runFrames(40);
    const double firstStep = 0.1 * engine::kFrameTime.count();
    // The drag covers 300 units in 90 frames, or 3000 ms, which is 0.1 units per millisecond. Each
    // step is nine tenths of the one before, and the sum closes after 22 steps: the speed has then
    // dropped below a tenth of the first, and the rest of the 40 frames add nothing.
    EXPECT_NEAR(map.offset().x, 300 + firstStep * (1 - std::pow(0.9, 22)) / 0.1, kExact);

    // A throw of 300 units in a single frame would overshoot, so the window is checked after each
    // frame and not just at the end.
    drag({400, 200}, {100, 60}, 1);
    for (int frame = 0; frame < 10; ++frame) {
        runFrames();
        ASSERT_TRUE(fillsWindow(map));
    }
    EXPECT_THAT(map.offset(), isAt(Vec2{-600, -300}));
}

TEST_P(BothMapsTest, ViewsOfAKindShareTheInertiaAndTheZoomSwitch) {
    auto& first = addView();
    drag(kCenter, kCenter + Vec2{20, 0}, 2);
    runFrames(3);
    first.setVisible(false);
    auto& second = addView();
    // The finger lands on the second view, yet it stops the glide of the first, because views of
    // one kind share their inertia.
    touchDown(kCenter);
    const Vec2 stoppedAt = first.offset();
    runFrames(3);
    touchUp(kCenter);
    EXPECT_EQ(first.offset(), stoppedAt);

    // The zoom switch is shared too: turning it off on the first view keeps the second from
    // zooming.
    first.canZoom(false);
    pinch({50, 60, 70});
    EXPECT_EQ(second.content().xScale(), 1);
    EXPECT_EQ(second.numTouches(), 0);
}

TEST_P(BothMapsTest, APinchZoomsInStepsBetweenItsLimits) {
    auto& map = addView(1.2);
    // The content is moved off centre first, so that zooming about the wrong point would show.
    map.moveContent({500, 200});
    const Vec2 underCenter = map.content().contentToLocal(kCenter);
    // A step needs a change of 5 percent since the last one: 104 / 100 is too little, 105 / 100
    // gives the first step, and 111 measured against 105 the second.
    pinch({100, 104, 105, 111});
    EXPECT_NEAR(map.content().xScale(), 1.05 * 1.05, kExact);
    EXPECT_THAT(map.content().localToContent(underCenter), isAt(kCenter));

    pinch({20, 20});
    EXPECT_NEAR(map.content().xScale(), 1.05 * 1.05, kExact) << "measured from its own beginning";
    // A move gives one step however far it goes. Three steps would lead from 1.1025 to 1.276, so
    // the limit of 1.2 holds.
    pinch({20, 40, 60, 80});
    EXPECT_EQ(map.content().yScale(), 1.2);
    EXPECT_NEAR(map.bars().bottom().slider->width(), 100 / 1.2, kExact);

    pinch({100, 50});
    EXPECT_NEAR(map.content().xScale(), 1.2 * 0.95, kExact);
    for (int step = 0; step < 40; ++step) {
        pinch({100, 50});
        ASSERT_TRUE(fillsWindow(map));
    }
    // At 0.25 the content is exactly as large as the window. Forty steps of 0.95 would lead well
    // below that, so it is the smallest scale.
    EXPECT_NEAR(map.content().xScale(), 0.25, kExact);
    EXPECT_NEAR(map.bars().bottom().slider->x(), kCenter.x, kExact);
}

TEST_P(BothMapsTest, TheFingerThatIsLeftOfAPinchDragsOnWithoutAJump) {
    auto& map = addView();
    touchDown({100, 100}, 1);
    touchDown({300, 100}, 2);
    touchUp({300, 100}, 2);
    // The first move after the other finger has left merely sets a new starting point; the 15
    // units from 110 to 125 count, not the 25 from 100.
    touchMove({110, 100}, 1);
    touchMove({125, 100}, 1);
    EXPECT_THAT(map.offset(), isAt(Vec2{15, 0}));
}

TEST_P(BothMapsTest, ACancelledTouchEndsWithoutAThrowAndAStrayEndCountsForNothing) {
    auto& map = addView();
    touchDown({100, 100});
    runFrames();
    touchMove({150, 100});
    cancel(1);
    // This touch begins beside the window and ends inside it, so the map sees an end without a
    // beginning and must not count it.
    touchDown({10, 10});
    touchUp(kCenter);
    runFrames(5);
    EXPECT_THAT(map.offset(), isAt(Vec2{50, 0}));
    EXPECT_EQ(map.numTouches(), 0);
    EXPECT_TRUE(touchesGetThrough());
}

TEST_P(BothMapsTest, ASliderFollowsTheFingerThatDragsIt) {
    auto& map = addView();
    map.enableBarControl();
    map.zoom(1.25);
    for (const auto& [slider, way] : {std::pair{map.bars().bottom().slider, Vec2{30, 0}},
                                      {map.bars().side().slider, Vec2{0, -20}}}) {
        const Vec2 from = slider->position();
        // Both sliders get the same diagonal drag, and each takes the part along its own track.
        drag(from, from + Vec2{30, -20}, 2);
        EXPECT_THAT(slider->position(), isAt(from + way));
    }
    // At a scale of 1.25 the content is five windows long, so 30 units of the slider are 150 of
    // the content, and 20 are 100, in the opposite direction.
    EXPECT_THAT(map.offset(), isAt(Vec2{-150, 100}));
    EXPECT_TRUE(touchesGetThrough());
}

TEST_P(BothMapsTest, AFocusMoveBringsAnItemToTheCentreAndTakesNoTouchesMeanwhile) {
    auto& map = addView();
    map.zoom(2);
    const auto& item = map.content().add<Rect>(Bounds::fromCenter(kCenter - Vec2{50, 25}, {9, 9}));
    map.focusOnPoint({0, 0});
    // The second request replaces the first. The item lies (50, 25) from the centre, doubled by
    // the zoom to (100, 50), and the move takes 25 equal frames of (4, 2).
    map.focusOnItem(item);
    runFrames();
    EXPECT_THAT(map.offset(), isAt(Vec2{4, 2}));
    // The drag is ignored but its 23 steps let frames pass; with the one before, 24 of the 25 are
    // over and the move is still running.
    drag(kCenter, kCenter + Vec2{100, 0}, 23);
    EXPECT_TRUE(map.isFocusMoving());
    runFrames();
    EXPECT_FALSE(map.isFocusMoving());
    EXPECT_THAT(item.contentBounds().center(), isAt(kCenter));
    EXPECT_TRUE(map.mapControl());
    EXPECT_EQ(map.barControl(), GetParam());

    touchDown(kCenter);
    // The point lies far outside the content, and the finger is still down when the move begins.
    // The content must stop at its edge and the focus of the finger must be released.
    map.focusOnPoint({-5000, 5000});
    runFrames();
    touchUp(kCenter);
    runFrames(25);
    EXPECT_TRUE(fillsWindow(map));
    EXPECT_TRUE(touchesGetThrough()) << "the finger that was down has been let go";
}

TEST_P(BothMapsTest, AViewOrItsContentRemovedInMidMovementLeavesNothingBehind) {
    const auto before = engine().counts();
    for (const bool removesContent : {false, true}) {
        auto& map = addView();
        drag(kCenter, kCenter + Vec2{50, 0}, 2);
        // Inertia and a focus move have both been requested when the view goes. Removing just the
        // content must take down the rest of the view as well, and the frames afterwards would
        // expose a listener still at work.
        map.focusOnPoint({0, 0});
        runFrames(3);
        (removesContent ? map.content() : map).removeSelf();
        EXPECT_EQ(engine().counts(), before);
        runFrames(30);
    }
}

TEST_F(MapsTest, WhatCannotBeAMapIsRefusedAndLeftAsItWas) {
    auto& maps = library().mapScroll();
    auto& flat = addContent({0, 0, 100, 0});
    EXPECT_THAT([&] { maps.addMapScrolling(flat, {.scrollBorders = kWindow}); },
                throwsError("ERROR : ZelMapScroll : addMapScrolling - the content needs a width "
                            "and a height above 0"));
    EXPECT_THAT([&] { library().bigMapScroll().addMapScrolling(flat, {.scrollBorders = kWindow}); },
                throwsError("ERROR : ZelBigMapScroll : addMapScrolling - the content needs a "
                            "width and a height above 0"));
    auto& content = addContent();
    EXPECT_THAT([&] { maps.addMapScrolling(content, {}); },
                throwsError("ERROR : ZelMapScroll : addMapScrolling - the window needs a width "
                            "and a height above 0"));
    EXPECT_THROW(maps.addMapScrolling(content, {.scrollBorders = kWindow,
                                                .maskParams = zel::MaskParams{"missing.png"}}),
                 engine::Error);
    // After each refusal, including the mask that could not be loaded, the content still belongs
    // to the stage and not to a half-built view.
    EXPECT_EQ(content.parent(), &stage());
    EXPECT_THAT([&] { ZelGroupManager(ui(), {}); },
                throwsError("ERROR : ZelGroupManager : new - there must be at least one element"));
}

TEST_F(MapsTest, ContentThatLiesInsideTheWindowIsPulledBackToItsEdge) {
    auto& map = addMap();
    map.content().translate({620, 0});
    map.moveContent({1, 0});
    // The shift by 620 puts the left edge at 60, which is 20 inside the window. The next move,
    // whatever it asks for, ends with that edge at 40.
    EXPECT_THAT(map.offset(), isAt(Vec2{-20, 0}));
}

TEST_F(MapsTest, TheBarsFadeOutAfterTheLastMoveAndComeBackWithTheNext) {
    auto& steady = addMap({.barStyle = {}});
    auto& map = addMap();
    // A move by nothing does not start the fading, so the bars are still fully visible after two
    // seconds.
    map.moveContent({0, 0});
    runFor(2s);
    EXPECT_EQ(map.bars().alpha(), 1);

    steady.moveContent({5, 0});
    map.moveContent({5, 0});
    runFor(400ms);
    // This move starts the wait afresh. The bars are still full 500 ms after it and at 0.4 after
    // 800 ms, as with a fade that begins after half a second and takes another half.
    map.moveContent({5, 0});
    runFor(500ms);
    EXPECT_EQ(map.bars().alpha(), 1);
    runFor(300ms);
    EXPECT_NEAR(map.bars().alpha(), 0.4, kExact);
    map.moveContent({5, 0});
    runFor(150ms);
    EXPECT_EQ(map.bars().alpha(), 1);
    runFor(1s);
    EXPECT_EQ(map.bars().alpha(), 0);
    EXPECT_EQ(steady.bars().alpha(), 1);
}

TEST_F(MapsTest, TracksLieBesideTheWindowAndShowOnlyWhenTheyShould) {
    const std::string file = "assets/icon.png";
    auto& map = addMap({.barStyle = {.xOffset = 3,
                                     .customArrow = {{file, 8, 12}},
                                     .bottomBarBG = {{file, 200, 10, 1, 2}}}});
    const auto& bottom = map.bars().bottom();
    const auto& side = map.bars().side();
    // The track sits 1 from the left of the window, as its style says, and is 200 long, which is
    // half the window.
    EXPECT_EQ(bottom.track->contentBounds(), (Bounds{41, 247, 241, 257}));
    EXPECT_EQ(side.track->contentBounds(), (Bounds{448, 40, 458, 240}));
    map.moveContent({-160, 0});
    // On a track of 200 the slider is a quarter, 50, and 160 units of content are 160 * 200 / 1600
    // = 20 of the track. Its middle goes from 141 to 161.
    EXPECT_EQ(bottom.slider->contentBounds(), (Bounds{136, 247, 186, 257}));
    // The arrow is given as 8 x 12 and lies on its side here, 12 wide and 8 high, centred on the
    // slider.
    EXPECT_EQ(bottom.arrow->contentBounds(), (Bounds{155, 248, 167, 256}));

    const auto shown = [&] {
        return std::vector{bottom.track->isVisible(), side.track->isVisible(),
                           side.slider->isVisible(), side.arrow->isVisible()};
    };
    EXPECT_THAT(shown(), ElementsAre(true, false, true, true));
    // Hiding the bars leaves the arrows visible. The bottom track goes as well and does not return
    // with showBars until setShouldShow(true); from then on the tracks stay even when the sliders
    // are hidden.
    map.hideBars();
    EXPECT_THAT(shown(), ElementsAre(false, false, false, true));
    map.showBars();
    EXPECT_THAT(shown(), ElementsAre(false, false, true, true));
    map.setShouldShow(true);
    map.showBars();
    map.hideBars();
    EXPECT_THAT(shown(), ElementsAre(true, true, false, true));
    map.zoom(1.05);
    EXPECT_TRUE(side.slider->isVisible());
}

TEST_F(MapsTest, AMaskClipsTheContentButNotTheBars) {
    const auto& map = addMap(
        {.maskParams = zel::MaskParams{"assets/General/mask_loading_bar", kCenter.x, kCenter.y}});
    const Screenshot shot(display());
    shot.keep("masked-map");
    EXPECT_THAT(shot.at(kCenter), looksLike(kGreen));
    // Thirty units below the centre the mask already hides the content, although this is well
    // inside the window. The slider beside the window keeps its own colour.
    EXPECT_THAT(shot.at(kCenter + Vec2{0, 30}), looksLike(engine::kBlack));
    EXPECT_THAT(shot.at(map.bars().side().slider->position()), looksLike({175, 175, 175}));
}

TEST_F(MapsTest, WithTheOverlayAnItemTakesTapsAndAPinchThatBeginsOnItStillZooms) {
    auto& plain = addMap();
    addItem(plain);
    pinch({50, 60});
    // Without the overlay the item takes the focus of both fingers and the map never sees the
    // pinch.
    EXPECT_EQ(plain.content().xScale(), 1);
    plain.removeSelf();

    const auto before = engine().counts();
    auto& map = addMap({.useOverlay = true});
    // The count is set back to 0 because the item on the first map has shared it.
    const int& taps = addItem(map) = 0;
    tap(kCenter);
    tap(kCenter);
    EXPECT_EQ(taps, 2);
    pinch({50, 60});
    EXPECT_NEAR(map.content().xScale(), 1.05, kExact);
    EXPECT_EQ(map.overlay()->touches(), 0);

    tap(kCenter);
    drag({100, 100}, {130, 100}, 3);
    EXPECT_THAT(map.offset(), isAt(Vec2{30, 0}));
    EXPECT_EQ(map.overlay()->touches(), 0);
    map.removeSelf();
    EXPECT_EQ(engine().counts(), before);
}

TEST_F(MapsTest, TheOverlayCountsAFingerOutAtTheEdgeBeyondItAndOnASuspend) {
    auto& map = addMap({.useOverlay = true});
    touchDown({100, 100});
    cancel(1);
    EXPECT_EQ(map.overlay()->touches(), 0);

    touchDown({100, 100});
    touchDown({200, 100}, 2);
    engine().suspend();
    engine().resume();
    // Suspending takes away fingers whose end will never arrive, so the view and the overlay must
    // both forget them.
    EXPECT_EQ(map.numTouches() + map.overlay()->touches(), 0);

    map.disableMapControl();
    touchDown({100, 100});
    // At 46 the finger still counts as on the overlay. Moving on to 45 and 44 and lifting it there
    // must count it out once and not again for each event.
    touchMove({46, 100});
    EXPECT_EQ(map.overlay()->touches(), 1);
    touchMove({45, 100});
    touchMove({44, 100});
    EXPECT_EQ(map.overlay()->touches(), 0);
    touchUp({44, 100});

    touchDown({100, 100});
    touchUp({10, 100});
    EXPECT_EQ(map.overlay()->touches(), 0);

    addItem(map);
    touchDown(kCenter);
    // The item has the focus of this finger, yet the suspend must clear it from the overlay's
    // count too.
    engine().suspend();
    EXPECT_EQ(map.overlay()->touches(), 0);
}

TEST_F(MapsTest, ABigMapsCallbacksVetoMovesButNotZooming) {
    bool mayMove = false;
    std::vector<Vec2> asked;
    auto& map = addBigMap({.onStartMoving = [] { return false; },
                           .onMoving =
                               [&](Vec2 delta) {
                                   asked.push_back(delta);
                                   return mayMove;
                               }});
    EXPECT_EQ(takeConsole(), "Map Scroll\nxMin: -560\nyMin: -260\nxMax: 1040\nyMax: 540\n");
    drag(kCenter, kCenter + Vec2{30, 0}, 1);
    map.focusOnPoint({0, 0});
    runFrames(25);
    pinch({50, 60, 50});
    // One question comes from the single step of the drag and 25 from the frames of the focus
    // move. The pinch asks nothing, so it zooms although moves are refused.
    EXPECT_EQ(asked.size(), 26);
    EXPECT_EQ(map.offset(), Vec2{});
    EXPECT_NEAR(map.content().xScale(), 1.05 * 0.95, kExact);

    mayMove = true;
    drag(kCenter, kCenter + Vec2{900, 0}, 1);
    runFrames(5);
    // The callback hears the distance the finger asked for, 900, while the content stops at the
    // edge of the window. Since onStartMoving returns false, no glide follows that would ask
    // again.
    EXPECT_EQ(asked.back(), (Vec2{900, 0})) << "unclamped, and no inertia followed";
    EXPECT_NEAR(map.content().contentBounds().left, kWindow.left, kExact);
}

TEST_F(MapsTest, ARefusedStopKeepsTheInertiaRunningUntilTheViewIsCleaned) {
    int moves = 0;
    auto& map = addBigMap(
        {.onMoving = [&](Vec2) { return ++moves > 0; }, .onStopMoving = [] { return false; }});
    // The speed is so low that a glide would normally end at once, but onStopMoving refuses this.
    // The first of the 11 frames takes the time and the other 10 move.
    map.startInertia({0.001, 0});
    runFrames(11);
    EXPECT_EQ(moves, 10);

    map.focusOnPoint({0, 0});
    map.cleanMapScrolling();
    // After the cleaning, turning the control on again does not bring the view back to life:
    // neither the drag nor the focus move requested before it reaches the callback.
    map.enableMapControl();
    drag(kCenter, kCenter + Vec2{30, 0}, 3);
    EXPECT_EQ(moves, 10);
}

TEST_F(MapsTest, TheLatestCallbacksGovernEveryBigMapAlsoOnceTheirOwnIsRemoved) {
    const zel::MapCallbacks veto{.onMoving = [](Vec2) { return false; }};
    auto& first = addBigMap(veto);
    // A map added without callbacks also replaces the earlier ones, so the veto is lifted and the
    // first view moves by 1.
    addBigMap();
    first.moveContent({1, 0});
    auto& third = addBigMap(veto);
    first.moveContent({10, 0});
    // Removing the view that brought the veto does not bring back the callbacks from before; the
    // veto stays until another map is added.
    third.removeSelf();
    first.moveContent({100, 0});
    first.startInertia({1, 0});
    runFrames(5);
    EXPECT_EQ(first.offset().x, 1);
    first.stopInertia();
    addBigMap().removeSelf();
    first.moveContent({100, 0});
    EXPECT_EQ(first.offset().x, 101);
}

TEST_F(MapsTest, ABigMapPassesItsTouchesToTheContentAndOnwards) {
    auto& map = addBigMap();
    touchDown(kCenter);
    std::string heard;
    map.content().on<TouchEvent>([&] { heard += "content "; });
    const auto listener = ui().events.listen<TouchEvent>([&] { heard += "global"; });
    touchMove(kCenter + Vec2{5, 0});
    EXPECT_EQ(heard, "content global");

    // The view is removed from within the handling of its own touch, while the finger is down; its
    // focus must still be released.
    map.content().on<TouchEvent>([&] { map.removeSelf(); });
    touchMove(kCenter);
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(MapsTest, ABigMapKeepsCentrePointsAndObjectsWithinItsContent) {
    int streamed = 0;
    auto& map = addBigMap({.onMoving = [&](Vec2) { return ++streamed < 0; }});
    // The point counts from the top left corner of the content and is held half a window from its
    // edges: x at least 200, y at most 800 - 100. The callback is told once, but its refusal does
    // not stop the jump.
    EXPECT_EQ(map.setNewCenterPoint({0, 5000}), (Vec2{200, 700}));
    EXPECT_EQ(map.content().contentBounds(), (Bounds{0, -600, 1600, 200}));
    EXPECT_EQ(streamed, 1);

    auto& object = stage().add<Rect>(Bounds{0, 0, 40, 20});
    map.insertObjectAt(object, {10, 5000}, {-3, 1});
    EXPECT_EQ(object.parent(), &map.content());
    // The position is held so that the object of 40 x 20 lies within the content, at x = 20 and y
    // = 800 - 10. The offset is added afterwards and may push it slightly beyond.
    EXPECT_EQ(object.position(), (Vec2{20 - 3, 790 + 1}));
}

TEST_F(MapsTest, ABigMapStreamsTheElementsOfItsGroupOneStepBehind) {
    std::string log;
    const auto element = [&](const std::string& id, double x, bool isForeground) {
        const auto create = [&log, id](Group& group) -> engine::DisplayObject& {
            auto& rect = group.add<Rect>(Bounds{0, 0, 100, 400});
            rect.setReferencePoint(engine::ReferencePoint::TopLeft);
            rect.setId(id);
            log += "+" + id;
            return rect;
        };
        const auto destroy = [&log](engine::DisplayObject& object) {
            log += "-" + object.id();
            object.removeSelf();
        };
        return ZelGroupManager::Element{x, 0, 100, 400, isForeground, create, destroy};
    };
    auto& world = stage().add<ZelGroupManager>(
        ui(), std::vector{element("b", 630, false), element("a", 0, true), element("c", 700, true),
                          element("d", 1900, false)});
    EXPECT_EQ(takeConsole(), "true\nimgInfo.x\t630\nfalse\nimgInfo.x\t0\nxMax\t2000\nxMin\t0\n"
                             "yMax\t400\nyMin\t0\n_width\t_height\n2000\t400\n");
    EXPECT_EQ(world.contentBounds(), (Bounds{0, 0, 2000, 400}));
    library().bigMapScroll().addMapScrolling(world, {.scrollBorders = kWindow}, world.callbacks());

    touchDown({400, 100});
    // The group decides by the offset before the current move. Elements exist while they touch the
    // range from -100 to 580 on the screen: with the content at -50, b begins at 630 - 50 = 580
    // and is created one move later. At -200, a still ends at -100; at -201 it is out, and the
    // move after that destroys it.
    for (const auto& [x, expected] :
         {std::pair{350, "+a"}, {200, "+a+b"}, {199, "+a+b+c"}, {198, "+a+b+c-a"}}) {
        touchMove({static_cast<double>(x), 100});
        EXPECT_EQ(log, expected);
    }
    // One of the three children carries no id, so the joined text shows that a is gone and that
    // the background element b lies beneath the foreground element c.
    EXPECT_EQ(world.child(1).id() + world.child(2).id() + world.child(3).id(), "bc");
    EXPECT_EQ(world.child(3).position(), (Vec2{700, 0}));
}

} // namespace
} // namespace test
