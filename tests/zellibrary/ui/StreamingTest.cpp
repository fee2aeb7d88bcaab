/*
 * Checks how items enter and leave the display while the group that holds them moves across the
 * screen. The fixture records stage events as short strings; a test moves a group or a parallax,
 * runs an update or some frames, and compares the strings, the cell range or the covered area with
 * what the new position calls for. The move has to come before the update, because the update
 * works from the position that it finds. Stages and grids are updated by hand here, while a
 * started parallax is carried along by the frame loop.
 */
#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"
#include "support/Screenshot.hpp"
#include "zellibrary/ui/streaming/ZelGridController.hpp"
#include "zellibrary/ui/streaming/ZelParallax.hpp"
#include "zellibrary/ui/streaming/ZelStage.hpp"
#include "zellibrary/ui/style/ZelStyle.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace test {
namespace {

using engine::Bounds;
using engine::Color;
using engine::Group;
using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using zel::StageEvent;
using zel::ZelParallax;
using zel::ZelStage;
using Grid = zel::ZelGridController;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
// Eight directions, each 45 degrees on from the one before. They add up to {0, 0}, so a walk that
// spends the same number of equal steps on each ends where it began; the screenshot of the driven
// parallax depends on that.
constexpr std::array<Vec2, 8> kCompass{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

/// The screen is 480 x 320, from the origin.
class StreamingTest : public LibraryTest {
protected:
    // Google Test runs the constructor before SetUp, so these settings are in place when SetUp
    // first asks for the stage and the events. The list of parallax styles gets one entry: style 1
    // exists and style 2 does not, which the factory test uses.
    StreamingTest() {
        options.pixels = {480, 320};
        config.configZelStyle.parallax = {{.layers = {{.grid = tiles(200)}}, .velocity = 3}};
    }

    void SetUp() override {
        world = &stage().add<Group>();
        // Writes an event as "+id" or "-id", or as "low" when it carries no item. An item whose
        // object is gone, or that never had one, leaves the bare sign, so "-" alone is a
        // meaningful result in the tests.
        listener_ = ui().events.listen<StageEvent>([this](const StageEvent& event) {
            const auto* object = event.item ? event.item->object() : nullptr;
            const std::string sign = event.phase == StageEvent::Phase::Add ? "+" : "-";
            events_.push_back(event.item ? sign + (object ? object->id() : "") : "low");
        });
    }

    // Hands over the strings and leaves an empty list behind, so an expectation sees just what
    // happened since the previous call.
    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

    /// A square of 20 units around a point trigger.
    static zel::StageParams box(const std::string& id, double x) {
        // The id is captured by value because the stage calls this maker long after box() has
        // returned. Inflating the trigger point by 10 on each side gives the 20 units: a trigger
        // at x 510 makes a square from 500 to 520.
        const auto make = [id](Group& group, const zel::StageParams& params) {
            auto& rect = group.add<Rect>(params.trigger().inflated(10));
            rect.setId(id);
            return &rect;
        };
        // Height 100 lies well inside the screen, so x alone decides when a box comes and goes.
        return {.newItem = make, .triggerX = x, .triggerY = 100};
    }

    static Grid::Cell tile(const std::string& id, engine::Size size, Color color = kRed) {
        // The image is built around the origin, so once the grid has moved it, its position is the
        // centre of its cell plus any displacement. The arguments are copied into the maker, which
        // runs whenever a cell is placed.
        return {.image = {.make = [=](Group& group) {
                    auto& rect = group.add<Rect>(Bounds::fromCenter({}, size));
                    rect.setId(id);
                    rect.setFillColor(color);
                    return &rect;
                }}};
    }

    static Grid::Options tiles(double side, Color color = kRed) {
        // A table of one row and one column, repeated by the grid. The image is exactly as large
        // as its cell, so neighbours meet without a gap; the empty id makes the events of these
        // cells bare signs.
        return {.images = {{tile("", {side, side}, color)}}, .width = side, .height = side};
    }

    /// Whether the cells lie edge to edge over the whole screen, none of them twice.
    bool coversScreen(const Group& cells) {
        // Adds up the visible part of each cell and compares the sum with the area of the screen,
        // 480 * 320 = 153600. A hole makes the sum too small, and a cell that is present twice
        // makes it too large.
        double covered = 0;
        for (const auto& cell : cells.children()) {
            // Cells beyond the screen are skipped before the cut is taken, so they add nothing to
            // the sum.
            if (const Bounds box = cell->contentBounds(); box.intersects(ui().screen.bounds())) {
                const Bounds seen = box.intersected(ui().screen.bounds());
                covered += seen.width() * seen.height();
            }
        }
        // The tolerance absorbs the rounding that builds up when fractional steps such as 61.3 are
        // added many times.
        return std::abs(covered - 480 * 320) < 0.01;
    }

    // Set in SetUp and held by the stage. Tests scroll by moving this group, not the items in it.
    Group* world = nullptr;

private:
    std::vector<std::string> events_;
    // Declared after events_, so it is destroyed first and the list that the callback writes to
    // outlives the subscription.
    engine::Subscription listener_;
};

TEST_F(StreamingTest, AStageRemovesWhatLeftAndThenInsertsWhatIsDueOldestFirst) {
    // The exit edge is moved to x -50, 50 units left of the screen, so that leaving can be told
    // apart from merely being out of sight.
    ZelStage items(ui(), *world, {.configuration = {.stageExitOffsetLeft = -50}});
    for (const auto& [id, x] : {std::pair{"a", 0}, {"edge", 510}, {"far", 511}}) {
        items.addParamsToBuffer(box(id, x));
    }
    items.init();
    // A trigger at 510 is due and one at 511 is not, so the entry edge lies 30 units beyond the
    // right side of the screen and counts as inside.
    EXPECT_THAT(takeEvents(), ElementsAre("+a", "+edge"));
    EXPECT_EQ(items.firstItem()->object()->id(), "a");
    EXPECT_EQ(items.lastItem()->object()->id(), "edge");

    items.addParamsToBuffer(box("next", 571));
    // At -60 the right side of "a" is at 10 - 60 = -50, exactly on the exit edge, and it stays.
    // "far" has come to 451 and is due, whereas "next" is at 511, one unit short.
    world->setX(-60);
    items.update();
    EXPECT_THAT(takeEvents(), ElementsAre("+far")) << "a still touches the removal frame";
    // One more unit takes the right side of "a" to -51 and "next" to 510, so a single update both
    // removes and inserts. The expected order shows that removal comes first.
    world->setX(-61);
    items.update();
    EXPECT_THAT(takeEvents(), ElementsAre("-a", "+next"));

    // Children count from 1 and "a" is gone, so child 2 is "far" and child 1 is "edge". The item
    // is looked up before "edge" is taken away, since that would shift the numbers.
    items.removeItemOnUpdate(items.itemOf(world->child(2)));
    world->child(1).removeSelf();
    items.update();
    // The second string has no id because the object of "edge" was already removed from outside;
    // the stage still has to notice this and report the item as gone. "next" is the one left.
    EXPECT_THAT(takeEvents(), ElementsAre("-far", "-"));
    EXPECT_EQ(items.items().size(), 1);
}

TEST_F(StreamingTest, ParamsWaitTheirTicksAndOnlyRemovableOnesAreDropped) {
    ZelStage items(ui(), *world, {});
    // This box is in view from the start, so its tick is the one thing that holds it back.
    items.addParamsToBuffer(box("late", 0))->triggerTick = 2;
    items.addParamsToBuffer(box("dropped", -100))->isRemovable = true;
    const auto kept = items.addParamsToBuffer(box("kept", -100));

    // The argument 5 does not shorten the wait: two updates pass without an event, and the third
    // brings "late" in.
    items.update(5);
    items.update();
    EXPECT_THAT(takeEvents(), IsEmpty());
    items.update();
    EXPECT_THAT(takeEvents(), ElementsAre("+late"));
    // Both boxes at -100 are already past the left side and are never inserted by an update. The
    // removable one is discarded, the other stays in the buffer until it is asked for.
    EXPECT_THAT(items.itemParamsBuffer(), ElementsAre(kept));

    // Positions in the buffer count from 1. With a single entry left, 2 matches nothing and has no
    // effect, while 1 inserts "kept" although it lies off the screen.
    items.addItemFromBuffer(2);
    items.addItemFromBuffer(1);
    EXPECT_THAT(takeEvents(), ElementsAre("+kept"));
    EXPECT_THAT(items.itemParamsBuffer(), IsEmpty());
}

TEST_F(StreamingTest, ALowBufferIsRefilledOnceAnUpdateAndFinishEmptiesTheStage) {
    int shownAtFinish = 0;
    // The callback supplies one entry at a time, fewer than the minimum of 3, which shows whether
    // a refill is repeated until the buffer is full.
    ZelStage items(
        ui(), *world,
        {.configuration = {
             .minimumBufferSize = 3,
             .addNewItemParamsToBuffer = [](ZelStage& low) { low.addParamsToBuffer(box("a", 0)); },
             .onFinish = [&](ZelStage&) { shownAtFinish = world->numChildren(); }}});
    items.update();
    // Two refills have given two entries, still below 3, so a refill calls the callback once and
    // then carries on. Both entries are due at once.
    EXPECT_THAT(takeEvents(), ElementsAre("low", "low", "+a", "+a"));

    items.addParamsToBuffer(box("never", 0));
    items.finish();
    EXPECT_THAT(takeEvents(), ElementsAre("-a", "-a"));
    // onFinish runs while both objects are still in the group; a callback may therefore still look
    // at them. The buffered "never" is dropped afterwards without an event.
    EXPECT_EQ(shownAtFinish, 2);
    EXPECT_EQ(world->numChildren(), 0);
    EXPECT_THAT(items.itemParamsBuffer(), IsEmpty());
}

TEST_F(StreamingTest, ListenersMayChangeTheStageDuringAnUpdate) {
    ZelStage items(ui(), *world, {});
    // Adding entries and finishing from inside an event changes the lists that the stage is
    // working through. The removal of "b" even calls finish again from within the first finish, so
    // that call has to be harmless when nested.
    const auto listener = ui().events.listen<StageEvent>([&](const StageEvent& event) {
        if (event.phase == StageEvent::Phase::Add) {
            items.addParamsToBuffer(box("queued", 1000));
        } else {
            items.finish();
        }
    });
    items.addParamsToBuffer(box("a", 0));
    items.addParamsToBuffer(box("b", 400));
    items.update();
    EXPECT_THAT(takeEvents(), ElementsAre("+a", "+b"));
    // One entry for each of the two insertions. At x 1000 they are too far right to be due, so the
    // listener does not feed itself without end.
    EXPECT_EQ(items.itemParamsBuffer().size(), 2);

    // "a" now ends at -90 and leaves, while "b" at 300 is in full view. It goes because the
    // listener answers the first removal with finish.
    world->setX(-100);
    items.update();
    EXPECT_THAT(takeEvents(), ElementsAre("-a", "-b"));
}

TEST_F(StreamingTest, AGridGrowsRingByRingAndRepeatsItsTable) {
    const engine::Size size{480, 320};
    Grid grid(ui(), *world,
              {.images = {{tile("1", size), tile("2", size), tile("3", size)}},
               .width = size.width,
               .height = size.height});
    // Cell (1, 1) starts at the origin and fills the screen, so it is the one cell placed on
    // construction.
    EXPECT_THAT(takeEvents(), ElementsAre("+1"));
    grid.update();
    grid.update();
    // First come the neighbours at the sides, then the corners. Column 0 shows image 3 and column
    // 2 image 2, because the table of three repeats to the left as well; the rows above and below
    // show image 1 again in column 1.
    EXPECT_THAT(takeEvents(), ElementsAre("+3", "+2", "+1", "+1", "+3", "+3", "+2", "+2"));
    // The order is first and last column, then first and last row. The outer cells merely touch
    // the screen, which is enough to be placed.
    EXPECT_EQ(grid.boundary(), (Grid::Block{0, 2, 0, 2}));

    grid.finish();
    EXPECT_FALSE(grid.boundary());
    EXPECT_FALSE(grid.getOccupiedForColumnRow(1, 1));
    // A finished grid can be loaded again at another place; its new entries wait in the buffer.
    grid.loadCoordinate({100, 0});
    EXPECT_EQ(grid.itemParamsBuffer().size(), 2);
}

TEST_F(StreamingTest, AGridEndsWithItsTableOnAnAxisThatDoesNotLoop) {
    Grid grid(
        ui(), *world,
        {.images = {{{}, {}}, {{}, {}}}, .width = 100, .height = 100, .loops = {true, false}});
    grid.update();
    // Columns repeat, so 0 to 5 are filled: column 0 touches x 0 and column 5 spans 400 to 500.
    // Rows stop at the two of the table, which gives 6 * 2 = 12 items.
    EXPECT_EQ(grid.boundary(), (Grid::Block{0, 5, 1, 2}));
    EXPECT_EQ(grid.items().size(), 12);
    EXPECT_EQ(world->numChildren(), 0) << "empty cells show nothing";

    EXPECT_THAT(Grid(ui(), *world, {}).items(), IsEmpty());
}

TEST_F(StreamingTest, MarginsPlaceCellsEarlyAndKeepThemLonger) {
    auto layout = tiles(100);
    // Margins are counted in cells, so 1 means 100 units here: cells are placed up to x 580 and
    // kept until they end left of -100.
    layout.offsetRight = 1;
    layout.exitOffsetLeft = 1;
    Grid grid(ui(), *world, layout);
    // At -10, column 6 starts at 490 and column 7 at 590, beyond 580. At -110, column 1 ends at
    // -10 and is kept. At -201 it ends at -101 and goes, while column 8 has come in at 499.
    for (const auto& [x, minCol, maxCol] : {std::array{-10, 1, 6}, {-110, 1, 7}, {-201, 2, 8}}) {
        world->setX(x);
        grid.update();
        EXPECT_THAT(grid.boundary(), testing::Optional(Grid::Block{minCol, maxCol, 0, 4})) << x;
    }
}

TEST_F(StreamingTest, AWrappingGridCoversTheScreenHoweverFarItScrolls) {
    for (const Vec2 direction : kCompass) {
        auto& cells = stage().add<Group>();
        Grid grid(ui(), cells, tiles(200));
        for (int step = 0; step < 100; ++step) {
            // Steps of 199.5 nearly cross a whole cell of 200 and steps of 61.3 a part of one, so
            // the cells keep meeting the edges at new offsets.
            cells.translate(direction * (step % 2 == 0 ? 199.5 : 61.3));
            grid.update();
            ASSERT_TRUE(coversScreen(cells)) << direction.x << ", " << direction.y << ": " << step;
            // A width of 480 meets at most four columns of 200, and a height of 320 at most three
            // rows.
            ASSERT_LE(cells.numChildren(), 4 * 3);
            // 18 is the number of cells around a block of 4 by 3: 6 * 5 - 12. The buffer must not
            // grow with the distance travelled.
            ASSERT_LE(grid.itemParamsBuffer().size(), 18);
        }
    }
}

TEST_F(StreamingTest, ImagesDisplacedOverTheirNeighboursAreNeitherLostNorDoubled) {
    auto layout = tiles(200);
    // The images stand 120 to the right of their cells. A cell that ends at x -50 still shows an
    // image up to 70, so without the extra column of offsetLeft the left side of the screen would
    // show a hole.
    layout.images[0][0].offsetX = 120;
    layout.offsetLeft = 1;
    Grid grid(ui(), *world, layout);
    grid.update();
    grid.update();
    for (int step = 0; step < 80; ++step) {
        // Five steps of 70 in each direction, twice round the compass, so cells that have left are
        // also needed again.
        world->translate(kCompass.at(step / 5 % kCompass.size()) * 70);
        grid.update();
        ASSERT_TRUE(coversScreen(*world)) << step;
    }
}

TEST_F(StreamingTest, EachPlacementDrawsItsOwnDisplacement) {
    auto layout = tiles(100);
    layout.images[0][0].offsetY = 5;
    layout.images[0][0].offsetXVariation = 20;
    // Never updated: the cells placed on construction are enough to compare.
    const Grid grid(ui(), *world, layout);

    std::vector<double> shifts;
    for (const auto& item : grid.items()) {
        const Vec2 shift = item->object()->position() - item->place().center();
        EXPECT_EQ(shift.y, 5);
        shifts.push_back(shift.x);
    }
    // The lowest shift near 0 and the highest near 20 show that each placement draws for itself; a
    // value shared by the table entry would make them equal. The fixed offsetY stays exactly 5.
    EXPECT_THAT(std::ranges::min(shifts), testing::AllOf(testing::Ge(0), testing::Lt(5)));
    EXPECT_THAT(std::ranges::max(shifts), testing::AllOf(testing::Gt(15), testing::Lt(20)));
}

TEST_F(StreamingTest, AGridRefusesCellsWithoutExtentAndUnequalRows) {
    const std::string heading = "ERROR : ZelGridController : newGridController - ";
    EXPECT_THAT([&] { Grid(ui(), *world, {.height = 0}); },
                throwsError(heading + "cells need a width and a height above 0"));
    // The first row has two cells and the second has one, so no single column count could be
    // repeated.
    const Grid::Options ragged{.images = {{{}, {}}, std::vector<Grid::Cell>(1)}};
    EXPECT_THAT([&] { Grid(ui(), *world, ragged); },
                throwsError(heading + "all rows must be of the same length"));
}

TEST_F(StreamingTest, EachLayerOfAParallaxTakesItsShareOfAMovement) {
    // Taken before the parallax exists, for comparison after its removal.
    const auto before = engine().counts();
    auto& parallax = stage().add<ZelParallax>(
        ui(), ZelParallax::Options{.layers = {{.grid = tiles(200), .velocityFactor = {1, 0}},
                                              {.grid = tiles(200), .velocityFactor = 0.5}}});
    const auto origins = [&] {
        // The first layer is the last child, and later children are drawn in front, so the list of
        // layers runs from front to back.
        return std::array{parallax.child(2).localToContent({}),
                          parallax.child(1).localToContent({})};
    };
    parallax.setPosition({100, 40});
    EXPECT_EQ(parallax.position(), (Vec2{100, 40}));
    // The factors apply per axis: {1, 0} turns {100, 40} into {100, 0}, and 0.5 turns it into {50,
    // 20}.
    EXPECT_THAT(origins(), ElementsAre(Vec2{100, 0}, Vec2{50, 20}));

    parallax.start();
    // A second start must not add a second drive. Thirty frames move the parallax by 30 to the
    // left, not by 60, and the frame after stop adds nothing.
    parallax.start();
    runFrames(30);
    parallax.stop();
    runFrames();
    EXPECT_THAT(origins(), ElementsAre(Vec2{70, 0}, Vec2{35, 20}));

    // Loading a position empties the grids instead of scrolling them there; the frames that follow
    // fill them again.
    parallax.loadPosition({0, 0});
    EXPECT_EQ(parallax.layers()[0].grid->group()->numChildren(), 0);
    parallax.start();
    runFrames(2);
    EXPECT_TRUE(coversScreen(*parallax.layers()[0].grid->group()));

    // Removed while still running, without a stop, so removal itself has to give back whatever
    // start took.
    parallax.removeSelf();
    EXPECT_EQ(engine().counts(), before);
}

TEST_F(StreamingTest, ADrivenParallaxKeepsCoveringTheScreenAndDrawsItsFirstLayerInFront) {
    auto posts = tiles(160);
    // Blue columns alternate with empty ones, so the red layer behind can be seen through the
    // gaps.
    posts.images = {{tile("", {160, 160}, kBlue), {}}};
    auto& parallax = stage().add<ZelParallax>(
        ui(), ZelParallax::Options{
                  .layers = {{.grid = posts}, {.grid = tiles(200), .velocityFactor = 0.37}},
                  .velocity = 150});
    parallax.start();
    for (const Vec2 direction : kCompass) {
        // The direction changes while the parallax runs, at 150 units a frame, almost a whole
        // cell.
        parallax.setOrientation(direction);
        for (int frame = 0; frame < 40; ++frame) {
            runFrames();
            ASSERT_TRUE(coversScreen(*parallax.layers()[1].grid->group()));
            // When cells of 160 line up with the screen, three columns and two rows fill it and
            // one more touches each side, which makes 5 * 4.
            ASSERT_LE(parallax.layers()[0].grid->items().size(), 5 * 4);
            ASSERT_LE(parallax.layers()[1].grid->items().size(), 4 * 3);
        }
    }

    const Screenshot shot(display());
    shot.keep("parallax");
    // The eight directions cancel out, so the layers are back at their start: the posts fill x 0
    // to 160 and 320 to 480, with a gap between them.
    EXPECT_THAT(shot.at({80, 160}), looksLike(kBlue));
    EXPECT_THAT(shot.at({240, 160}), looksLike(kRed));
    EXPECT_THAT(shot.at({400, 160}), looksLike(kBlue));
}

TEST_F(StreamingTest, TheStyleFactoryBuildsAParallaxFromItsStyle) {
    const zel::ZelStyle& style = library().style();
    auto& parallax = style.newParallax(*world);
    parallax.start();
    runFrames(2);
    // Two frames at the style's velocity of 3, to the left.
    EXPECT_EQ(parallax.child(1).position(), (Vec2{-6, 0}));
    EXPECT_TRUE(coversScreen(*parallax.layers()[0].grid->group()));

    // A style without layers is valid and gives an empty parallax, while an index past the
    // configured list is an error.
    EXPECT_EQ(style.newParallax(*world, zel::ParallaxStyle{}).numChildren(), 0);
    EXPECT_THAT([&] { style.newParallax(*world, 2); },
                throwsError("ERROR : ZelStyle : newParallax - Trying to use a nil style"));
}

} // namespace
} // namespace test
