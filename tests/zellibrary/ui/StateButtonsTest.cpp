/*
 * Taps buttons that hold several states and compares the callbacks they log with the state they
 * end in. The widgets build on one idea: one state shows at a time, and only that one reacts.
 * Cycling buttons, radio groups, tabs and cooldown buttons each add their own rule for when to
 * switch. Order counts throughout, since a tap's log shows which state was on show when it landed.
 */
#include "WidgetTest.hpp"
#include "zellibrary/ui/buttons/CyclingButton.hpp"
#include "zellibrary/ui/buttons/ZelRadioButtons.hpp"
#include "zellibrary/ui/buttons/ZelTabView.hpp"
#include "zellibrary/ui/buttons/ZelTimedButton.hpp"

#include <tuple>

namespace test {
namespace {

using namespace zel;
using engine::Bounds;
using testing::ElementsAre;

using StateButtonsTest = WidgetTest;

TEST_F(StateButtonsTest, OnlyTheStateOnShowHearsATap) {
    ZelStateButton& button =
        style().newStateButton(stage(), {.states = {{.onRelease = logs("off"), .state = false},
                                                    {.onRelease = logs("on"), .state = "on"},
                                                    {.onRelease = logs("third")}},
                                         .initialState = "on"});
    // An int is a position and a bool is a name, so 0 and false differ. Position 0, position 4 and
    // the name true match no state and leave "on" showing. Stepping back from the first state
    // wraps to the third, and stepping on from there wraps to the first.
    const std::vector<std::function<void()>> changes{
        [&] { button.setState(0); },           [&] { button.setState(4); },
        [&] { button.setState(true); },        [&] { button.setState(false); },
        [&] { button.goToPreviousState(); },   [&] { button.goToNextState(); },
        [&] { button.removeTouchListeners(); }};
    for (const auto& change : changes) {
        change();
        tapOn(button);
    }
    // Seven changes give six entries, because the last tap comes after the listeners are gone.
    EXPECT_THAT(log, ElementsAre("on", "on", "on", "off", "third", "off"));
    EXPECT_EQ(button.currentState(), StateName(false));
    button.setState(3);
    // The third state was given no name, so there is none to report even though it is showing.
    EXPECT_EQ(button.currentState(), std::nullopt);
}

TEST_F(StateButtonsTest, WithoutAStateNothingShowsAndSteppingIsAnError) {
    // Position 2 does not exist in a list of one, so the button starts with no state to step from.
    ZelStateButton& button =
        style().newStateButton(stage(), {.states = {ButtonParams{}}, .initialState = 2});
    EXPECT_FALSE(button.buttons()[0]->isVisible());
    EXPECT_THROW(button.goToNextState(), engine::Error);
    EXPECT_THROW(style().newStateButton(stage(), {}).goToPreviousState(), engine::Error);
}

TEST_F(StateButtonsTest, ACyclingButtonMovesOnAtEveryTap) {
    const std::string file = "zellibrary/ZelAssets/ZelClose_button.png";
    // The press and over lists may be shorter than the list of buttons, and a null entry is
    // skipped. The tap's own state handles the release before the button moves on, so the fourth
    // tap logs "1" again.
    auto& button = stage().add<CyclingButton>(
        ui(), CyclingButton::Options{.buttons = {file, file, file},
                                     .buttonsOver = {file},
                                     .onPressArray = {nullptr, logs("press 2")},
                                     .onReleaseArray = {logs("1"), logs("2"), logs("3")},
                                     .defaultVisible = 1});
    for (int i = 0; i < 4; ++i) {
        tapOn(button);
    }
    EXPECT_THAT(log, ElementsAre("1", "press 2", "2", "3", "1"));
    EXPECT_THROW(CyclingButton(ui(), {.buttons = {file}}), engine::Error);
}

TEST_F(StateButtonsTest, ARadioGroupKeepsOneButtonSelected) {
    const auto hears = [this](const std::string& what) {
        return [this, what](ZelStateButton&, int position) {
            log.push_back(what + std::to_string(position));
        };
    };
    // The first look is for the selected button and the second for the others.
    const ZelRadioButtons::Looks looks{{.onRelease = logs("again")}, {.onRelease = logs("own")}};
    auto& radio = stage().add<ZelRadioButtons>(
        style(), ZelRadioButtons::Options{.buttonsParams = {looks, looks, looks},
                                          .onSelectButton = hears("+"),
                                          .onDeselectButton = hears("-")});
    tap({200, 0});
    // The first button starts out selected. The group's callbacks run before the tapped button's
    // own.
    EXPECT_THAT(takeLog(), ElementsAre("-1", "+3", "own"));
    tap({200, 0});
    EXPECT_THAT(takeLog(), ElementsAre("again"));
    radio.selectButton(*radio.buttons()[2]);
    // Selecting the selected button from code runs both callbacks, whereas tapping it ran neither.
    EXPECT_THAT(takeLog(), ElementsAre("-3", "+3"));

    EXPECT_THROW(radio.selectButton(4), engine::Error);
    // The refused position 4 leaves the selection as it was.
    EXPECT_TRUE(radio.isSelected(3));
    radio.deselectButton(3, ZelRadioButtons::Force::Yes);
    EXPECT_EQ(radio.selectedButtonsCount(), 0);
}

TEST_F(StateButtonsTest, ATabMakesItsContentAnewUnlessTheCallbackRefuses) {
    const auto makeContent = [this](engine::Group& parent, int position) {
        log.push_back(std::to_string(position));
        // A null return is a refusal. The width of 10 per position lets the bounds tell which
        // content is showing.
        return position == 2 ? nullptr : style().newImage(parent, block(10.0 * position, 10));
    };
    auto& tabs =
        stage().add<ZelTabView>(ui(), style(), library().audio(),
                                ZelTabView::Options{.buttons = {{"A"}, {"B", 2, 2, "click"}, {"C"}},
                                                    .buttonOffset = {10, 0},
                                                    .contentViewParams = {.x = 5, .y = 40},
                                                    .contentCallback = makeContent});
    EXPECT_THAT(*tabs.buttons()[2], Covers(Bounds{200, 0, 280, 30}));
    const engine::Ref<> first = *tabs.getContent();

    // A is already selected, so this tap makes no content and the log holds a single "1" before
    // the "2".
    tapOn(*tabs.buttons()[0]);
    tapOn(*tabs.buttons()[1]);
    EXPECT_EQ(soundsPlaying(), 1);
    // The refusal comes before the old content is dropped, so the first content and its tab both
    // stay. The click sounds all the same.
    EXPECT_TRUE(first);
    EXPECT_EQ(tabs.buttons()[0]->currentState(), StateName(true));

    tapOn(*tabs.buttons()[2]);
    // The reference turns false once its object is destroyed, here when C's content replaces it.
    EXPECT_FALSE(first);
    EXPECT_THAT(*tabs.getContent(), Covers(Bounds{5, 40, 35, 50}));
    tapOn(*tabs.buttons()[0]);
    // Selecting a tab moves it to the third child place, past the other two.
    EXPECT_EQ(&tabs.buttons()[0]->parent()->child(3), tabs.buttons()[0]);
    EXPECT_THAT(log, ElementsAre("1", "2", "3", "1"));
}

TEST_F(StateButtonsTest, ACooldownTakesItsTimeAndPausedTimeDoesNotCount) {
    ZelTimedButton* button = nullptr;
    // The release callback captures the pointer by reference: it is still null while the options
    // are built and is set before the first tap.
    button = &stage().add<ZelTimedButton>(
        ui(), style(),
        ZelTimedButton::Options{
            .enabledButtonParams = {.onRelease = [&](auto&) { button->delay(); }},
            .disabledButtonParams = {.onRelease = logs("wait")},
            .fillImage = block(80, 60)});
    const engine::DisplayObject& fill = *button->fillGroup().images()[0];
    EXPECT_FALSE(button->fillGroup().isVisible());
    tap({0, 0});
    // The fill slides up by its own height of 60, from 10 to -50.
    EXPECT_EQ(fill.y(), 10);
    EXPECT_EQ(
        std::tuple(button->initialX(), button->initialY(), button->finalX(), button->finalY()),
        std::tuple(0, 10, 0, -50));
    runFor(500ms);
    // Calling delay() during a cooldown does not restart it. At half the time the fill is at 10 -
    // 30 = -20, and the five paused seconds add nothing.
    button->delay();
    button->pause();
    runFor(5s);
    EXPECT_NEAR(fill.y(), -20, 1e-6);
    button->resume();
    // The half second already spent needs 15 more frames to make the full second, so this tap, one
    // frame early, still reaches the disabled button.
    runFrames(14);
    tap({0, 0});
    EXPECT_THAT(log, ElementsAre("wait"));
    runFrames();
    EXPECT_EQ(button->state(), ZelTimedButton::State::Enabled);
    EXPECT_EQ(fill.y(), -50);

    tap({0, 0});
    button->stop();
    runFor(2s);
    // Stopping freezes the cooldown without ending it, and restore() is what brings the enabled
    // button back.
    EXPECT_EQ(button->state(), ZelTimedButton::State::CoolingDown);
    button->restore();
    EXPECT_EQ(button->button().currentStateIndex(), 1);

    // A cooldown that was cut short does not shorten the next.
    button->delay();
    runFor(500ms);
    button->restore();
    button->delay();
    // Counting from the first delay() would have ended the cooldown after 500 ms here.
    runFor(900ms);
    EXPECT_EQ(button->state(), ZelTimedButton::State::CoolingDown);
    runFor(100ms);
    EXPECT_EQ(button->state(), ZelTimedButton::State::Enabled);
}

} // namespace
} // namespace test
