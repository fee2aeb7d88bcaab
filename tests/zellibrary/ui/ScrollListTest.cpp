/*
 * Drives scroll lists with simulated drags and taps, then checks where the items come to rest,
 * what they heard and how they are laid out. A test adjusts the shared options first, since
 * building reads them, and then works on the list most recently built. Items write focus changes
 * and taps to a common log that is emptied whenever it is read. Snapping, free gliding, sections,
 * animated changes and masks are each tried on the same small row of lettered items.
 */
#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/ui/lists/ZelScrollList.hpp"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

namespace test {
namespace {

using engine::DisplayObject;
using engine::Group;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using zel::Animated;

/// Items of 100 x 60 with a margin of 10, resting on (240, 160).
class ScrollListTest : public LibraryTest {
protected:
    // The listeners capture the name by value because they live on with the item. Tests also call
    // this with the stage as parent to make an item that they then hand to the list.
    DisplayObject& addItem(Group& parent, const std::string& name) {
        auto& item = parent.add<engine::Rect>(engine::Bounds{0, 0, 100, 60});
        item.setId(name);
        item.on<zel::FocusEvent>([=, this](const zel::FocusEvent& focus) {
            heard_.push_back(name +
                             (focus.phase == zel::FocusEvent::Phase::Got ? " got" : " lost"));
        });
        item.on<engine::TouchEvent>([=, this](const engine::TouchEvent& touch) {
            if (touch.isOver()) {
                heard_.push_back(name + " tapped");
            }
        });
        return item;
    }

    // Waits for the list to settle and throws away the focus events of its creation, so a test's
    // log starts with its own actions.
    void build() {
        list = &zel::newHorizontalScrollList(ui(), stage(), setup);
        runFor(100ms);
        heard();
    }

    // Two sections of two items each: with a section callback set, numItems gives the number of
    // sections.
    void addSections() {
        setup.numItems = 2;
        setup.sectionSizeCallback = [](int) { return 2; };
        setup.sectionHeaderCallback = [](Group& parent, int) -> DisplayObject& {
            return parent.add<engine::Rect>(engine::Bounds{0, 0, 20, 60});
        };
        setup.headerPreviousOffSet = 3;
        setup.headerNextOffSet = 5;
    }

    /// Each item as "name index/section @position".
    std::vector<std::string> row() const {
        std::vector<std::string> items;
        for (const auto& [item, place] : list->content().items()) {
            items.push_back(
                fmt::format("{} {}/{} @{}", item->id(), place.index, place.section, item->x()));
        }
        return items;
    }

    double headerX(int section) const { return list->content().headerLayer().child(section).x(); }
    double leftEdge() const { return list->contentBounds().left; }
    // Reading empties the log, so each call returns just what happened since the one before.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    /// The focused item, once it has come to rest.
    std::string resting() {
        // The wait lets a snap finish. A focused item that is still off the rest point gives
        // "none", so one comparison checks both focus and position.
        runFor(100ms);
        const DisplayObject* item = list->content().focusedItem();
        const bool isCentred =
            item && (item->contentBounds().center() - engine::Vec2{240, 160}).length() < 1e-6;
        return isCentred ? item->id() : "none";
    }

    zel::ScrollListOptions setup{
        .numItems = 4,
        .itemCallback = [this](Group& parent, int index, int section) -> DisplayObject& {
            // Letters run on across sections of two: item 1 of section 2 is 'a' + 2 + 0, which is
            // "c". Without sections the index alone counts from "a" to "d".
            return addItem(parent, {static_cast<char>('a' + 2 * (section - 1) + index - 1)});
        },
        .centerX = 240,
        .centerY = 160,
        .xOffset = 10,
        .yOffset = 20};
    zel::ZelScrollList* list = nullptr;

private:
    std::vector<std::string> heard_;
};

TEST_F(ScrollListTest, ADragSnapsToTheClosestItemAndAFlickMovesOnByOne) {
    struct Case {
        int start;
        double travel;
        int frames;
        const char* rest;
    };
    // Item centres lie 120 apart: 100 of width and a margin of 10 on either side. A slow drag of
    // 60 ends halfway, and the tie goes to the later item, hence "c" for -60 but "b" for 60. The
    // quick drag of -130 passes b by 10 and still rests on b, because a flick counts from the
    // starting item.
    for (const auto& [start, travel, frames, rest] : std::vector<Case>{
             {2, -40, 6, "c"},
             {2, 40, 6, "a"},
             {4, -40, 6, "d"},
             {1, 40, 6, "a"},
             {2, -40, 15, "b"},
             {2, -60, 20, "c"},
             {2, 60, 20, "b"},
             {1, -130, 5, "b"},
             {1, -230, 20, "c"},
         }) {
        setup.initialFocus = start;
        build();
        // The touch also travels 60 units upwards, which a horizontal list must ignore.
        drag({240, 160}, {240 + travel, 100}, frames);
        EXPECT_EQ(resting(), rest) << start << " by " << travel << " in " << frames;
        // Without this the lists of earlier cases would stay on the stage under the next drag.
        list->removeSelf();
    }
}

TEST_F(ScrollListTest, ItemsHearOfFocusAndTaps) {
    build();
    drag({240, 160}, {200, 160}, 4);
    // After 40 units a is still the closest, so it regains focus before the flick passes it to b.
    EXPECT_THAT(heard(), ElementsAre("a lost", "a got", "a lost", "b got"));

    runFor(100ms);
    // With b at rest, c spans 310 to 410. Moving 9 units still counts as a tap on c, the tap at
    // 300 falls in the gap between b and c, and focusing b again is silent.
    drag({360, 160}, {351, 160}, 2);
    tap({300, 160});
    list->focusOnItem(2);
    EXPECT_THAT(heard(), ElementsAre("c tapped"));
    EXPECT_EQ(resting(), "b");
}

TEST_F(ScrollListTest, AVerticalListIgnoresTheOtherAxis) {
    list = &zel::newVerticalScrollList(ui(), stage(), setup);
    EXPECT_EQ(resting(), "a");
    // The vertical margin of 20 applies here: the first centre is at 20 + 30 = 50, and the next
    // lies 60 + 40 further on.
    EXPECT_EQ(list->getItems()[1]->position(), (engine::Vec2{0, 150}));
    drag({240, 160}, {200, 160}, 3);
    EXPECT_EQ(resting(), "a");
    drag({240, 160}, {200, 130}, 3);
    EXPECT_EQ(resting(), "b");
}

TEST_F(ScrollListTest, AControlInAnItemKeepsItsTouchAndTheListForgetsIt) {
    build();
    DisplayObject& control = *list->getItems()[0];
    control.on<engine::TouchEvent>([&](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchEvent::Phase::Began) {
            // Capturing the touch for the control keeps the rest of the drag from the list.
            display().setFocus(control, touch.id);
        }
    });
    drag({240, 160}, {100, 160}, 3);
    EXPECT_EQ(resting(), "a");
    // This touch starts off the list, 160 units across from the first one. A list that still
    // followed the old touch would jump.
    drag({400, 20}, {400, 160}, 3);
    EXPECT_EQ(resting(), "a");
}

TEST_F(ScrollListTest, TheLaterOfTwoSnapsWins) {
    build();
    // One frame leaves this snap under way when the next is requested, and it must not pull the
    // list on to d afterwards.
    list->focusOnItem(4, Animated::Yes);
    runFrames();
    list->focusOnItem(2);
    EXPECT_EQ(resting(), "b");
}

TEST_F(ScrollListTest, AFreeListGlidesBetweenItsBorders) {
    setup.disableFocus = true;
    // A free list starts with its first margin at centerX, so the left edge begins at 90 + 10 =
    // 100, right on the border, and the drag to the right cannot keep its gain.
    setup.centerX = 90;
    setup.leftBorder = 100;
    setup.rightBorder = 300;
    build();
    drag({200, 160}, {230, 160}, 2);
    runFor(1s);
    EXPECT_EQ(leftEdge(), 100);

    // 30 units in a tenth of a second launch it at 6 a frame, of which a tenth is lost each frame.
    drag({200, 160}, {170, 160}, 3);
    runFrames(2);
    EXPECT_NEAR(leftEdge(), 70 - 6 - 5.4, 1e-6);
    // A finger put down stops the glide. The left edge is at 58.6, so b spans 178.6 to 278.6 and
    // this touch at 200 is the one tap logged below.
    touchDown({200, 160});
    runFrames(5);
    EXPECT_NEAR(leftEdge(), 70 - 6 - 5.4, 1e-6);
    touchUp({200, 160});

    const auto listeners = engine().counts().listeners;
    drag({280, 160}, {130, 160}, 1);
    runFor(3s);
    EXPECT_NEAR(list->contentBounds().right, 300, 1e-6);
    // An equal count shows that a finished glide leaves no listener behind.
    EXPECT_EQ(engine().counts().listeners, listeners);
    EXPECT_THAT(heard(), ElementsAre("b tapped"));
}

TEST_F(ScrollListTest, AFreeListWithinItsBordersStaysPut) {
    setup.disableFocus = true;
    setup.numItems = 1;
    setup.leftBorder = 0;
    setup.rightBorder = 480;
    build();
    drag({300, 160}, {260, 160}, 2);
    runFor(1s);
    // The item spans 250 to 350, well inside the borders, so there is nothing to scroll.
    EXPECT_EQ(leftEdge(), 250);
}

TEST_F(ScrollListTest, RemovingTheFocusedItemClosesTheGapAndFocusesTheNext) {
    setup.initialFocus = 2;
    build();
    // There is no fifth item, so this call changes nothing.
    list->removeItemFromList({5});
    list->removeItemFromList({2});
    // Removal shifts the later items by 110, the width and one margin: c goes from 300 to 190. The
    // touch area shrinks with them, from 10 to 360.
    EXPECT_THAT(row(), ElementsAre("a 1/1 @60", "c 2/1 @190", "d 3/1 @310"));
    EXPECT_THAT(heard(), ElementsAre("c got"));
    EXPECT_EQ(resting(), "c");
    EXPECT_EQ(list->content().hitArea().contentBounds().left,
              list->getItems()[0]->contentBounds().left);
    EXPECT_EQ(list->content().hitArea().width(), 350);
}

TEST_F(ScrollListTest, ChangesInASectionMoveOnlyWhatComesAfter) {
    addSections();
    build();
    EXPECT_THAT(row(), ElementsAre("a 1/1 @85", "b 2/1 @205", "c 1/2 @350", "d 2/2 @470"));
    // The previous offset moves just the header, 10 + 3 = 13, while the next offset pushes the
    // items: 20 + 5 + 10 + 50 = 85.
    EXPECT_THAT((std::vector{headerX(1), headerX(2)}), ElementsAre(13, 278));

    list->addItemToList({1, 2}, addItem(stage(), "x"));
    list->addItemToList({4, 2}, addItem(stage(), "y"));
    EXPECT_EQ(headerX(2), 278);
    list->removeItemFromList({1, 1});
    EXPECT_THAT(row(),
                ElementsAre("b 1/1 @95", "x 1/2 @240", "c 2/2 @350", "d 3/2 @470", "y 4/2 @580"));
    // Removing a pulls the second header back by 110, from 278 to 168, but its own section's
    // header stays.
    EXPECT_THAT((std::vector{headerX(1), headerX(2)}), ElementsAre(13, 168));
    EXPECT_EQ(list->getItems().back(), &list->content().headerLayer());
}

TEST_F(ScrollListTest, AnimatedChangesThatOverlapAddUp) {
    build();
    DisplayObject& tiny = addItem(stage(), "x");
    tiny.setScale(0);
    list->addItemToList({2}, tiny, Animated::Yes);
    runFrames(3);
    EXPECT_THAT(tiny.xScale(), DoubleNear(0.4, 1e-6));
    list->addItemToList({1}, addItem(stage(), "y"), Animated::Yes);
    list->removeItemFromList({5}, Animated::Yes);
    // c keeps slot 5 while it animates out, so this repeated call neither removes d nor shifts it
    // twice.
    list->removeItemFromList({5}, Animated::Yes);
    runFor(1s);
    EXPECT_THAT(row(),
                ElementsAre("y 1/1 @60", "a 2/1 @170", "x 3/1 @290", "b 4/1 @400", "d 5/1 @530"));
    EXPECT_EQ(tiny.xScale(), 1);
}

TEST_F(ScrollListTest, AnItemStaysUntilItsOwnAnimationLetsItGo) {
    setup.numItems = 1;
    build();
    std::function<void()> letGo;
    list->removeItemFromList({1}, Animated::Yes,
                             [&](DisplayObject&, std::function<void()> done) { letGo = done; });
    // However long it takes, the item keeps its place until the callback's done function is
    // called.
    runFor(1s);
    EXPECT_THAT(row(), ElementsAre("a 1/1 @60"));
    letGo();
    EXPECT_THAT(row(), IsEmpty());

    list->addItemToList({1}, addItem(stage(), "x"));
    drag({240, 160}, {200, 160}, 2);
    EXPECT_EQ(resting(), "x");
}

TEST_F(ScrollListTest, AMaskStaysOnTheRestPointAndKeepsTouchesOut) {
    list = &zel::newHorizontalScrollList(ui(), stage(), 2, setup.itemCallback,
                                         "zellibrary/ZelAssets/ZelClose_button.png", setup);
    runFor(100ms);
    // Both drags start on a, which spans 190 to 290, and cover 15 units. The mask leaves out 280
    // but lets 260 through.
    drag({280, 160}, {265, 160}, 2);
    EXPECT_EQ(resting(), "a");
    drag({260, 160}, {245, 160}, 2);
    EXPECT_EQ(resting(), "b");
    // The count passed as an argument takes precedence over the 4 in the options.
    EXPECT_EQ(list->content().itemCount(), 2);
}

TEST_F(ScrollListTest, MisuseIsReported) {
    build();
    EXPECT_THAT([&] { list->focusOnItem(5); }, throwsError(" Index out of bounds"));
    setup.centerY.reset();
    EXPECT_THAT([&] { build(); }, throwsError("Error: missing input arguments!"));
}

} // namespace
} // namespace test
