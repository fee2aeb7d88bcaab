/*
 * Checks scrolling, touch and row reuse of a table view through simulated drags and frames. A
 * small pool of rows is moved along and bound to other records as the list scrolls, so the tests
 * compare row ids, counts of renders and counts of display objects. A list's y runs from 0 at its
 * start down to minus its length plus the height of the view. A touch at screen height t therefore
 * meets the list at t - 20 - y, which is how the expected entries are found.
 */
#include "WidgetTest.hpp"
#include "zellibrary/ui/lists/ZelTableView.hpp"

#include <algorithm>

namespace test {
namespace {

using namespace zel;
using testing::ElementsAre;
using testing::IsEmpty;

/// The view is 252 units high, from y 20, so a pool has 7 rows of 60.
class TableViewTest : public WidgetTest {
protected:
    ZelTableView& listOf(int entries, ZelTableView::Options list = {}) {
        // The entries are the texts "1" to "n", so what onRelease writes to the log is the number
        // of the row that was tapped.
        for (int entry = 1; entry <= entries; ++entry) {
            list.data.push_back(std::to_string(entry));
        }
        // Counts each time a row is bound to a record. The tests use the count to prove that a row
        // is not rendered more often than needed.
        list.row = {.callback = [this](engine::Group&, const TableRecord&) { ++renders; },
                    .defaultImage = "assets/icon.png",
                    .over = "assets/icon.png",
                    .bgWidth = 300,
                    .bgHeight = 60};
        list.onRelease = [this](const TableRecord& record, const engine::TouchEvent&) {
            log.push_back(record.objectData);
            return true;
        };
        return ZelTableView::newList(ui(), stage(), std::move(list));
    }

    // Returns the record ids, not the places in the pool, since a row stands for different entries
    // over time.
    static std::vector<int> marked(const ZelTableView& list) {
        std::vector<int> ids;
        for (const TableRow* row : list.listItems().rows()) {
            if (row->isPressed()) {
                ids.push_back(row->recordId());
            }
        }
        return ids;
    }

    /// Every entry within the view has a row, at its place.
    static void expectViewCovered(const ZelTableView& list) {
        // The list moves up as it scrolls, so the top of the view lies at minus its y, in the same
        // units as yInit.
        const double top = -list.listItems().y();
        const auto& rows = list.listItems().rows();
        for (int id = 1; id <= std::ssize(list.itemData()); ++id) {
            const TableRecord& record = list.itemData()[id - 1];
            // Records with entry 0 are passed over. The 60 is the default row size, so lists with
            // another rowSize cannot be checked with this. Rows that merely touch the border of
            // the view are not required.
            if (record.entry != 0 && record.yInit + 60 > top &&
                record.yInit < top + list.viewSize()) {
                const auto row = std::ranges::find(rows, id, &TableRow::recordId);
                // This leaves just the helper when it fails; the calling test carries on.
                ASSERT_NE(row, rows.end()) << id << " at " << top;
                EXPECT_EQ((*row)->y(), record.yInit);
            }
        }
    }

    int renders = 0;
};

TEST_F(TableViewTest, AFlingGlidesOnAndSlowsDownWhileRowsAreRecycled) {
    const ZelTableView& list = listOf(100);
    const auto objects = display().objectCount();
    drag({100, 260}, {100, 60}, 4);
    EXPECT_EQ(list.listItems().y(), -200);
    // The drag covers 200 units in four steps, so 50 per frame; -1.5 is that way divided by about
    // 33.3 ms. A frame later the velocity has dropped to 0.9 of it, and the list has moved on by
    // 1.35 * 33.3 = 45.
    EXPECT_NEAR(list.velocity(), -1.5, 1e-9);
    runFrames();
    EXPECT_NEAR(list.velocity(), -1.35, 1e-9);
    EXPECT_NEAR(list.listItems().y(), -245, 1);
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        expectViewCovered(list);
    }
    EXPECT_EQ(list.velocity(), 0);
    EXPECT_NEAR(list.listItems().y(), -670, 10);
    EXPECT_EQ(list.numRender(), 7);
    // The list moved in one direction, so rows appeared in the order of their ids. As many renders
    // as the last id means that each was rendered once.
    EXPECT_EQ(renders, list.listItems().rows().back()->recordId());
    // The number of display objects has not changed after some 470 units of gliding: rows were
    // reused, not created.
    EXPECT_EQ(display().objectCount(), objects);
    EXPECT_THAT(log, IsEmpty());

    // The way that the list has glided since the last touch is no velocity of the next.
    touchDown({100, 100});
    runFrames();
    touchUp({100, 100});
    EXPECT_EQ(list.velocity(), 0);
}

TEST_F(TableViewTest, BeyondItsEndsAListResistsAndSpringsBack) {
    ZelTableView& list = listOf(100);
    drag({100, 30}, {100, 130}, 4);
    // The first step of 25 starts at rest and counts in full. The three that follow start beyond
    // the end and count half, 12.5 each, which gives 62.5.
    EXPECT_EQ(list.listItems().y(), 25 + 3 * 12.5);
    runFor(500ms);
    EXPECT_EQ(list.listItems().y(), 0);

    list.scrollTo(-5700, 0ms);
    runFrames();
    drag({100, 260}, {100, 60}, 2);
    runFor(1s);
    // A hundred rows of 60 make 6000, so the list comes to rest at 252 - 6000 = -5748, with the
    // last row on the lower border. The pool of 7 then starts at row 94.
    EXPECT_EQ(list.listItems().y(), 252 - 6000);
    EXPECT_EQ(list.listItems().rows().front()->recordId(), 94);
}

TEST_F(TableViewTest, AListThatFitsItsViewAlwaysReturnsToRest) {
    // Four rows of 63 fill the 252 units exactly, which is the limit of what fits; 0 covers a list
    // without rows.
    for (const int entries : {0, 1, 3, 4}) {
        ZelTableView& list = listOf(entries, {.rowSize = 63});
        drag({100, 70}, {100, -30}, 3);
        runFor(1s);
        EXPECT_EQ(list.listItems().y(), 0) << entries;
        EXPECT_EQ(list.numRender(), entries);
        list.cleanUp();
        // Scrolling after cleanUp must not bring any rows back.
        list.scrollTo(-50);
        runFor(1s);
        EXPECT_EQ(list.listItems().numChildren(), 0);
    }
    EXPECT_THAT([&] { listOf(3, {.rowSize = 0}); },
                throwsError("ERROR : ZelTableView : newList - rowSize must be above 0"));
}

TEST_F(TableViewTest, ScrollToArrivesOnTimeAndRendersNoRowTwiceInAFrame) {
    ZelTableView& list = listOf(100'000);
    const auto objects = display().objectCount();
    list.scrollTo(-3'000'000, 200ms);
    // Five frames come to about 167 ms and the sixth reaches 200 ms, so the list has to arrive in
    // that frame and not before.
    runFrames(5);
    EXPECT_GT(list.listItems().y(), -3'000'000);
    runFrames();
    EXPECT_EQ(list.listItems().y(), -3'000'000);
    // Seven renders to fill the pool and then at most one for each row in each of six frames,
    // though thousands of entries are passed in every frame.
    EXPECT_EQ(renders, 7 + 6 * 7);
    EXPECT_EQ(list.numRender(), 7);
    EXPECT_EQ(display().objectCount(), objects);
    tap({100, 30});
    // The touch is 10 units below the top of the view: 3000010 / 60 lies just above 50000, so it
    // is entry 50001.
    EXPECT_THAT(log, ElementsAre("50001"));

    // A target beyond the start is brought back to 0.
    list.scrollTo(500);
    runFor(400ms);
    EXPECT_EQ(list.listItems().y(), 0);
    expectViewCovered(list);
}

TEST_F(TableViewTest, OnlyAShortWayThatEndsOnTheRowIsATap) {
    listOf(100);
    // A way of 9 units still counts as a tap, and one of 10 no longer does. The third touch keeps
    // its height but ends beside the row, which is 300 wide. The last is cut off by the suspension
    // and never released.
    drag({100, 110}, {100, 101}, 1);
    drag({100, 170}, {100, 160}, 1);
    drag({100, 170}, {350, 170}, 1);
    touchDown({100, 170});
    engine().suspend();
    EXPECT_THAT(log, ElementsAre("2"));
}

TEST_F(TableViewTest, AHeldRowIsMarkedAndAKeptMarkStaysWithItsEntry) {
    ZelTableView& list = listOf(100);
    touchDown({100, 110});
    // The mark waits a little over 100 ms, so that a touch which turns into a drag does not flash.
    runFor(100ms);
    EXPECT_THAT(marked(list), IsEmpty());
    runFrames();
    EXPECT_THAT(marked(list), ElementsAre(2));
    touchUp({100, 110});
    EXPECT_THAT(marked(list), IsEmpty());

    list.enableSelected();
    tap({100, 50});
    EXPECT_THAT(marked(list), ElementsAre(1));
    // Row 1 is now bound to another entry, which must not inherit the mark. When entry 1 comes
    // back, its row is marked again.
    list.scrollTo(-600);
    runFor(1s);
    EXPECT_THAT(marked(list), IsEmpty());
    list.scrollTo();
    runFor(1s);
    EXPECT_THAT(marked(list), ElementsAre(1));
}

TEST_F(TableViewTest, AQuickTapLeavesNoKeptMarkBehindItButAHeldPressDoes) {
    ZelTableView& list = listOf(100);
    list.enableSelected();
    // The touch is shorter than the delay of the mark. The second press lasts 200 ms, well past
    // it, and keeps its mark; both reach onRelease.
    tap({100, 110});
    runFor(300ms);
    EXPECT_THAT(marked(list), IsEmpty());

    touchDown({100, 170});
    runFor(200ms);
    touchUp({100, 170});
    runFor(300ms);
    EXPECT_THAT(marked(list), ElementsAre(3));
    EXPECT_THAT(log, ElementsAre("2", "3"));
}

TEST_F(TableViewTest, SectionsAreOrderedRecycledAndTheirHeadersPinned) {
    // Thirty categories with three entries each: "c2" holds 2, 32 and 62.
    const auto category = [](int entry) { return "c" + std::to_string(entry % 30); };
    ZelTableView& list = listOf(90, {.cat = category, .order = {"c2", "empty"}});
    constexpr int kFirst = 7;
    std::vector<std::string> first;
    first.reserve(kFirst);
    for (int index = 0; index < kFirst; ++index) {
        first.push_back(list.itemData()[index].objectData);
    }
    // The named sections come first, even one without entries; the others follow in the order in
    // which their entries appear, so "c1" is next. With "empty" there are 31.
    EXPECT_THAT(first, ElementsAre("c2", "2", "32", "62", "empty", "c1", "1"));
    EXPECT_EQ(list.order().size(), 31U);
    EXPECT_EQ(list.headers().numChildren(), 13);

    // The lowest header that reaches the top of the view, and how far it is pushed beyond that.
    const auto pinnedAt = [&](double offset) {
        list.scrollTo(offset, 0ms);
        runFrames();
        expectViewCovered(list);
        std::pair<std::string, double> pinned;
        for (const TableRow* header : list.headers().rows()) {
            // The last match wins, so this relies on the headers being listed from top to bottom.
            if (const double y = header->y() + offset; y <= 0) {
                pinned = {list.itemData()[header->recordId() - 1].objectData, y};
            }
        }
        return pinned;
    };
    EXPECT_THAT(pinnedAt(-100), testing::Pair("c2", 0));
    // A header is 24 high and a section of three rows 204, so "empty" starts at 204. At offset
    // -190 it stands at 14, and "c2" is pushed up to 14 - 24 = -10.
    EXPECT_THAT(pinnedAt(-190), testing::Pair("c2", -10));
    // The 24 is the empty section, followed by twenty full ones: "c2", "c1" and "c3" to "c20".
    // Another 100 units lead into "c21".
    EXPECT_THAT(pinnedAt(-(24 + 20 * 204 + 100)), testing::Pair("c21", 0));
    EXPECT_THAT(pinnedAt(-300), testing::Pair("c1", 0));

    tap({100, 30});
    tap({100, 70});
    // The list is at -300. The tap at 30 hits the pinned header and gives nothing. The one at 70
    // meets the list at 350; "c1" starts at 228, so its rows are 252 to 312 and 312 to 372, and
    // the second is entry 31.
    EXPECT_THAT(log, ElementsAre("31"));
}

} // namespace
} // namespace test
