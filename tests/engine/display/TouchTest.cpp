/*
 * Checks which objects hear a touch, and in what order. A watched object appends its one-letter
 * mark to a shared string and the engine's global channel appends '*', so one string comparison
 * covers order, repeats and silence. Reading the string empties it, so an expectation covers only
 * what was sent since the last reading.
 */
#include "DisplayFixture.hpp"

#include <string>
#include <utility>

namespace test {
namespace {

using namespace engine;

constexpr Bounds kBox{0, 0, 100, 100};
constexpr Vec2 kInside{50, 50};
constexpr Vec2 kOutside{300, 300};

class TouchTest : public DisplayFixture {
protected:
    /// Notes `mark` whenever `object` hears of a touch.
    template <class T>
    T& watch(T& object, char mark, bool handles = false) {
        object.template on<TouchEvent>([this, &object, mark, handles](const TouchEvent& event) {
            EXPECT_EQ(event.target, &object);
            heard_ += mark;
            return handles;
        });
        return object;
    }

    /// The marks since the last call; the global channel's is '*'.
    std::string heard() { return std::exchange(heard_, {}); }

    // Returns the marks of the press alone; the release ends the touch, and its marks are thrown
    // away.
    std::string heardAt(Vec2 point) {
        touchDown(point);
        const std::string marks = heard();
        touchUp(point);
        heard();
        return marks;
    }

private:
    std::string heard_;
    Subscription global_ = engine().events().listen<TouchEvent>([this] { heard_ += '*'; });
};

TEST_F(TouchTest, GoesFrontToBackThroughAncestorsUntilHandled) {
    auto& back = watch(addRect(stage(), kBox), 'c');
    auto& group = watch(stage().add<Group>(), 'G');
    watch(addRect(group, kBox), 'b');
    watch(addRect(group, kBox), 'a');
    watch(addRect(display().systemLayer(), kBox), 's');
    // The group is hit through both a and b but hears the touch once, right after its front child.
    EXPECT_EQ(heardAt(kInside), "saGbc*");
    EXPECT_EQ(heardAt(kOutside), "*");

    // The group now has two listeners: the first still leaves its mark, the second handles the
    // touch, so b, c and the channel hear nothing.
    group.on<TouchEvent>([] { return true; });
    EXPECT_EQ(heardAt(kInside), "saG");
    back.toFront();
    EXPECT_EQ(heardAt(kInside), "scaG");
}

TEST_F(TouchTest, MissesWhatCannotBeSeen) {
    auto& group = stage().add<Group>();
    auto& rect = watch(addRect(group, kBox, kTransparent), 'a', true);
    EXPECT_EQ(heardAt(kInside), "a");
    rect.setAlpha(0);
    EXPECT_EQ(heardAt(kInside), "*");
    // The flag brings back an object with zero alpha, but not one whose parent is hidden.
    rect.setTouchable(true);
    EXPECT_EQ(heardAt(kInside), "a");
    group.setVisible(false);
    EXPECT_EQ(heardAt(kInside), "*");
}

TEST_F(TouchTest, FollowsRotationClipAndMask) {
    auto& group = stage().add<Group>();
    auto& rect = watch(addRect(group, kBox), 'a', true);
    rect.setRotation(45);
    // Turned about its centre, the box reaches 70.7 units along each axis but no longer fills its
    // old corners: (2, 2) falls outside, while (115, 50), 65 from the centre, falls inside.
    EXPECT_EQ(heardAt({2, 2}), "*");
    EXPECT_EQ(heardAt({115, 50}), "a");

    group.setClip(Bounds{0, 0, 60, 100});
    EXPECT_EQ(heardAt({70, 50}), "*");
    writeImage("mask.png", 10, 10, kWhite);
    // The 10 by 10 image, stretched to 10 by 40 about (50, 50), admits x 45 to 55 and y 30 to 70.
    group.setMask(Mask{.file = "mask.png", .position = kInside, .scale = {1, 4}});
    EXPECT_EQ(heardAt({40, 50}), "*");
    EXPECT_EQ(heardAt({50, 68}), "a");
}

TEST_F(TouchTest, FocusCountsFromTheNextEventAndTheLastTakerWins) {
    for (const char mark : {'b', 'a'}) {
        auto& rect = watch(addRect(stage(), kBox), mark);
        rect.on<TouchEvent>([&](const TouchEvent& event) {
            EXPECT_EQ(event.start, kInside);
            display().setFocus(rect, event.id);
        });
    }
    // Both objects take the focus during the press, which still runs its full course; b is the
    // last, so the move and the release go to b alone.
    touchDown(kInside);
    EXPECT_EQ(heard(), "ab*");
    touchMove(kOutside);
    touchUp(kOutside);
    EXPECT_EQ(heard(), "b*b*");
    EXPECT_EQ(heardAt(kOutside), "*");
}

TEST_F(TouchTest, TheFocusOfAllTouchesLastsUntilReleaseOrRemoval) {
    auto& holder = watch(addRect(stage(), kBox), 'a', true);
    auto& other = addRect(stage(), kBox);
    display().setFocus(holder);
    // A release by an object that does not hold the focus changes nothing.
    display().releaseFocus(other);
    EXPECT_EQ(heardAt(kOutside) + heardAt(kOutside), "aa");
    display().releaseFocus(holder);
    EXPECT_EQ(heardAt(kOutside), "*");

    display().setFocus(holder);
    holder.removeSelf();
    runFrames();
    EXPECT_EQ(heardAt(kOutside), "*");
}

TEST_F(TouchTest, ASecondFingerNeedsMultitouchAndHasItsOwnFocus) {
    auto& holder = watch(addRect(stage(), kBox), 'a', true);
    touchDown(kInside, 1);
    display().setFocus(holder, 1);
    touchDown(kOutside, 2);
    touchUp(kOutside, 2);
    EXPECT_EQ(heard(), "a");

    display().setMultitouch(true);
    touchDown(kOutside, 2);
    touchMove(kOutside, 1);
    touchUp(kOutside, 2);
    touchUp(kOutside, 1);
    EXPECT_EQ(heard(), "*a*a");
}

TEST_F(TouchTest, AListenerMayRemoveItselfAndThoseStillToCome) {
    watch(addRect(stage(), kBox), 'c');
    auto& group = watch(stage().add<Group>(), 'G');
    watch(addRect(group, kBox), 'b');
    auto& front = addRect(group, kBox);
    // Registered before the mark, so even the later listener on the same object stays silent, as
    // do G and b.
    front.on<TouchEvent>([&] { group.removeSelf(); });
    watch(front, 'a');
    EXPECT_EQ(heardAt(kInside), "c*");
}

} // namespace
} // namespace test
