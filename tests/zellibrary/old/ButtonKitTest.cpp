/*
 * Plays touches on the stage and checks what the old button kit makes of them, through bounds,
 * colours and handlers that each add a letter to one shared string. The ground, a rectangle the
 * size of the screen that counts the touches reaching it, has to be added before the button or
 * view it is to lie behind.
 */
#include "zellibrary/old/ButtonKit.hpp"

#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

namespace test {
namespace {

using namespace engine;
using zel::KitButton;

constexpr Vec2 kOn{200, 100};
constexpr Vec2 kOff{400, 250};

class Kit : public EngineTest {
protected:
    KitButton& addButton(KitButton::Options given = {}) {
        // These three replace what the caller set, so a test with a handler of its own for them
        // assigns it to the returned button.
        given.onPress = note('p');
        given.onDrag = note('d');
        given.onRelease = note('r');
        KitButton& button = kit.newButton(stage(), std::move(given));
        button.setPosition(kOn);
        return button;
    }

    KitButton::Handler note(char mark) {
        return [this, mark](const KitButton::Event&) { heard += mark; };
    }

    /// Counts the touches that get past everything else.
    void addGround() {
        stage().add<Rect>(display().screen().visible).on<TouchEvent>([this] { ++touchesBehind; });
    }

    zel::ButtonKit kit{engine().events()};
    std::string heard;
    int touchesBehind = 0;
};

TEST_F(Kit, AButtonLooksPressedWhileTheFingerIsOnItAndKeepsItsTouch) {
    addGround();
    constexpr Color kOver{157, 90, 0};
    KitButton& button = addButton({.label = "Go", .labelColor = {.over = kOver}});
    touchDown(kOn);
    EXPECT_EQ(button.label().fillColor(), kOver);
    touchMove(kOff);
    EXPECT_EQ(button.label().fillColor(), kBlack);
    touchMove(kOn);
    touchUp(kOn);
    EXPECT_EQ(button.label().fillColor(), kBlack);
    EXPECT_EQ(heard, "pddr");
    EXPECT_EQ(touchesBehind, 0);
}

TEST_F(Kit, OnlyATouchThatBeginsAndEndsOnTheButtonReleasesIt) {
    addGround();
    addButton();
    drag(kOn, kOff, 1);
    EXPECT_EQ(touchesBehind, 0);
    drag(kOff, kOn, 1);
    // Down, one move and up make three touches, and the ground keeps getting them when the finger
    // comes onto the button.
    EXPECT_EQ(touchesBehind, 3);
    touchDown(kOn);
    engine().suspend();
    EXPECT_EQ(heard, "pdp");
}

TEST_F(Kit, AHandlerMayClearItselfOrRemoveItsButton) {
    KitButton& button = addButton({.onEvent = note('e')});
    // Forty characters are too many for the usual in-place buffer of a string, so reading the mark
    // after the handler has cleared itself needs the kit to keep the running handler alive.
    button.onRelease = [this, mark = std::string(40, 'x')](const KitButton::Event& event) {
        event.target.onRelease = nullptr;
        heard += mark.back();
    };
    tap(kOn);
    tap(kOn);
    // The first tap gives p and e, then x and e; with the handler gone, the second tap's release
    // leaves only its e.
    EXPECT_EQ(std::exchange(heard, {}), "pexepee");

    button.onPress = [](const KitButton::Event& event) { event.target.removeSelf(); };
    tap(kOn);
    EXPECT_EQ(heard, "");
}

TEST_F(Kit, TheEmbossedEdgeFollowsItsLabel) {
    KitButton& button = addButton({.label = "Go", .xOffset = 2, .yOffset = -5, .emboss = true});
    EXPECT_EQ(button.label().contentBounds().center(), (kOn + Vec2{2, -5}));
    button.label().setReferencePoint(ReferencePoint::CenterLeft);
    button.label().setX(30);
    button.setLabel("Longer");
    const Bounds label = button.label().contentBounds();
    const Bounds edge = button.child(button.numChildren() - 1).contentBounds();
    EXPECT_DOUBLE_EQ(edge.left, label.left);
    EXPECT_DOUBLE_EQ(edge.bottom, label.bottom + 1);
}

TEST_F(Kit, AScrollViewFollowsTheFingerAndGlidesNoFurtherThanItsContent) {
    addGround();
    auto& view = kit.newScrollView(
        stage(), {.left = 100, .top = 50, .width = 200, .height = 100, .hideBackground = true});
    const Rect& page = view.content().add<Rect>(Bounds{0, 0, 150, 250});
    drag({280, 140}, {200, 40}, 4);
    // The finger went 80 left and 100 up, but the page is narrower than the view, so only its top
    // moved, from 50 to -50.
    EXPECT_EQ(page.contentBounds(), (Bounds{100, -50, 250, 200}));
    runFor(2s);
    EXPECT_EQ(view.scrollPosition(), (Vec2{0, 150}));
    EXPECT_EQ(touchesBehind, 0);

    // The scrolled page reaches up to y = -100, yet the view starts at 50, and what is cut off
    // takes no touches.
    tap({150, 20});
    EXPECT_EQ(touchesBehind, 2);
}

} // namespace
} // namespace test
