/*
 * Builds whole pages of widgets and judges them by their pixels, and checks that a page can be
 * taken away while its widgets are moving. A test fills a group from newPage, lets time pass or
 * taps where the look depends on it, then calls shoot and samples colours at chosen points. Page,
 * trough and fills differ in colour, so a sample tells which layer is on top there. The last test
 * takes no picture; it compares the engine's counts before and after.
 */
#include "WidgetTest.hpp"
#include "support/Screenshot.hpp"
#include "zellibrary/ui/bars/LabeledLifeBar.hpp"
#include "zellibrary/ui/bars/ZelLevelIndicator.hpp"
#include "zellibrary/ui/bars/ZelLoadingBar.hpp"
#include "zellibrary/ui/bars/ZelPowerBar.hpp"
#include "zellibrary/ui/buttons/ZelRadioButtons.hpp"
#include "zellibrary/ui/buttons/ZelTabView.hpp"
#include "zellibrary/ui/buttons/ZelTimedButton.hpp"
#include "zellibrary/ui/lists/ZelTableView.hpp"
#include "zellibrary/ui/text/WrappedText.hpp"
#include "zellibrary/ui/text/ZelAnimatedLabel.hpp"

namespace test {
namespace {

using namespace zel;
using engine::Color;
using engine::Group;

// The page's background, seen wherever no widget covers it.
constexpr Color kPaper{30, 36, 52};
// The empty part of a gauge, seen where neither fill nor mask lets a colour through.
constexpr Color kTrough{80, 86, 104};
// Given to the level bar and the timed button as well, so that the same sample offsets serve them
// and the life bar.
const std::string kMask(ZelLifeBar::kDefaultMask);

/// Pages of widgets. With NUBO_SHOTS naming a directory, each is saved there to be looked at.
class WidgetPagesTest : public WidgetTest {
protected:
    // The group owns whatever a test adds to it, so removing the group takes the widgets along.
    Group& newPage() {
        auto& page = stage().add<Group>();
        style().newBox(page, {BoxStyle{.color = kPaper}});
        return page;
    }

    // Returns the picture it has just kept, so the pixels tested are those of the saved image.
    Screenshot shoot(const std::string& name) {
        Screenshot shot(display());
        shot.keep(name);
        return shot;
    }

    /// Each of them is on its way to half full.
    void addGauges(Group& page) {
        // Two fills lie on top of each other. Once settled, the second (green) covers the left
        // half and the first (red) shows on the right, in place of the trough.
        page.add<ZelLifeBar>(ui(), ZelLifeBar::Options{.backgroundImage = block(128, 24, kTrough),
                                                       .fillImages = {block(120, 24, kRed),
                                                                      block(120, 24, kGreen)},
                                                       .barValue = 10,
                                                       .x = 120,
                                                       .y = 40})
            .setValue(15, Animated::Yes);
        LabeledLifeBar::newLabeled(ui(), style(), page,
                                   {.backgroundImage = block(208, 28, kTrough),
                                    .fillImages = {block(200, 28)},
                                    .barValue = 100,
                                    .totalValue = 100,
                                    .x = 360,
                                    .y = 40},
                                   {})
            .setValue(50, Animated::Yes);

        ZelLoadingBar::Options loading{.maxValue = 10,
                                       .x = 120,
                                       .y = 90,
                                       .backgroundImage = block(208, 28, kTrough),
                                       .fillImages = {{block(200, 28, kBlue), 1}}};
        page.add<ZelLoadingBar>(ui(), loading).setValue(5, Animated::Yes);
        // The same options serve a second bar beside the first, this time with a fill that is
        // scaled from its left edge. Both must end up looking alike.
        loading.x = 360;
        loading.fillReferencePoint = engine::ReferencePoint::CenterLeft;
        loading.animation = kLoadingBarAnimationScale;
        page.add<ZelLoadingBar>(ui(), loading).setValue(5, Animated::Yes);

        const LevelBarStyle level{1, block(128, 24, kTrough), block(120, 24, kGreen), kMask};
        // The fill is 120 wide, so at minX -120 it lies a full width to the left, outside the
        // mask. At 50 percent it is 60 to the left and covers the left half.
        levelBar = style().newLevelBar(page, {.style = level, .x = 120, .y = 150, .minX = -120});
        levelBar->setPercentComplete(50);

        // Fills up over 2 s, so it is half full only when sampled 1 s after delay(). Both y
        // offsets are 0, which leaves a purely sideways movement.
        auto& timed = page.add<ZelTimedButton>(
            ui(), style(),
            ZelTimedButton::Options{
                .disabledButtonParams = {.style = ButtonStyle{.defaultColor = kTrough,
                                                              .width = 128,
                                                              .height = 24}},
                .fillImage = block(120, 24, kBlue),
                .fillMask = kMask,
                .fillInitialOffsetY = 0,
                .fillFinalOffsetY = 0,
                .delayTime = 2s,
                .orientation = {1, 0}});
        timed.setPosition({360, 150});
        timed.delay();

        auto& power = page.add<ZelPowerBar>(
            ui(), ZelPowerBar::Options{.backgroundImage = block(200, 8, kTrough),
                                       .markerImage = frame("coin01"),
                                       .orientation = {1, 0}});
        power.setPosition({120, 220});
        // The marker keeps this gauge in motion; it is not sampled for colour, but does count when
        // the page is removed.
        power.start();
    }

    ZelTableView& addTable(Group& page) {
        ZelTableView::Options table{.rowSize = 48, .row = {.backgroundColor = kBlue}};
        for (int entry = 1; entry <= 40; ++entry) {
            table.data.push_back("Runner " + std::to_string(entry));
        }
        // Integer division puts four entries under each heading: 1 to 4 give league 1, since (4 +
        // 3) / 4 is 1, and entry 5 gives (5 + 3) / 4 = 2. The 40 entries make 10 leagues.
        table.cat = [](int entry) { return "LEAGUE " + std::to_string((entry + 3) / 4); };
        return ZelTableView::newList(ui(), page, std::move(table));
    }

    // Set by addGauges and replaced by its next call. The mask test needs it to find where the
    // bar's fill was placed.
    engine::Ref<LevelBar> levelBar;
};

TEST_F(WidgetPagesTest, MasksClipTheFills) {
    Group& page = newPage();
    addGauges(page);
    const ZelLevelIndicator::Level star{frame("coin03"), frame("star")};
    ZelLevelIndicator::newDiscreteIndicator(ui(), page,
                                            {{star, star, star, star, star}, {.width = 120}, 3})
        .setPosition({300, 220});
    // Long enough for the animated bars to arrive, and exactly half of the timed button's 2 s.
    // Another duration would move the edge of its fill.
    runFor(1s);
    const Screenshot shot = shoot("gauges");

    struct Gauge {
        engine::Vec2 center;
        // The visible window, smaller than the images: 16 of 24 or 20 of 28 units high, leaving a
        // margin of 4 above and below.
        engine::Size mask;
        Color fill;
        Color rest;
    };
    for (const Gauge& gauge : std::vector<Gauge>{
             {{120, 40}, {120, 16}, kGreen, kRed},
             {{360, 40}, {200, 20}, kRed, kTrough},
             {{120, 90}, {200, 20}, kBlue, kTrough},
             {{360, 90}, {200, 20}, kBlue, kTrough},
             {levelBar->fill().parent()->localToContent({}), {120, 16}, kGreen, kTrough},
             {{360, 150}, {120, 16}, kBlue, kTrough}}) {
        SCOPED_TRACE(testing::Message() << gauge.center.x << ", " << gauge.center.y);
        const auto window = engine::Bounds::fromCenter(gauge.center, gauge.mask);
        const double y = gauge.center.y;
        // Samples 20 units in from both ends fall on either side of the half mark. For the first
        // gauge the window runs from 60 to 180, so they lie at 80 and 160, with the edge at 120.
        EXPECT_THAT(shot.at({window.left + 20, y}), looksLike(gauge.fill));
        EXPECT_THAT(shot.at({window.right - 20, y}), looksLike(gauge.rest));
        // The fill lies over all three: the mask's margin, its round corner, and beyond its image.
        EXPECT_THAT(shot.at({window.left + 20, window.top - 2}), looksLike(kTrough));
        EXPECT_THAT(shot.at({window.left + 0.5, window.top + 0.5}), looksLike(kTrough));
        // The background reaches 4 units beyond the window on the left, so 6.5 is clear of it and
        // must show the page.
        EXPECT_THAT(shot.at({window.left - 6.5, y + 9}), looksLike(kPaper));
    }
}

TEST_F(WidgetPagesTest, PanelsAndButtonsLieWhereTheyArePut) {
    Group& page = newPage();
    // Moves the gradient's top left corner to 340, 200, so it covers 340 to 460 and 200 to 300.
    style().newGradient(page, {GradientStyle{kBlue, kGreen}, 120, 100}).translate({340, 200});
    const BorderPiece edge{.tiled = Tiling{},
                           .image = frame("coin01"),
                           .insetTop = 22,
                           .insetRight = 22,
                           .insetBottom = 22,
                           .insetLeft = 22};
    const BorderPiece corner{.image = frame("star")};
    // Edges first, then corners, four of each; the order decides which image goes where.
    const BorderStyle coins{edge, edge, edge, edge, corner, corner, corner, corner};
    style().newBox(page, {BoxStyle{.color = kTrough, .inset = {11, 11, 11, 11}, .border = coins},
                          100, 250, 198, 110});
    // The wrapped text is centred on its origin, so the box's own position puts it in the middle
    // of the box.
    autoWrappedText(page, "A well-known runner wraps this line inside its box.",
                    {.width = 120, .backgroundColor = kPaper})
        .setPosition({100, 250});
    const TextStyle title{.size = 22,
                          .color = engine::kWhite,
                          .shadowStyle = TextStyle{.size = 22, .color = engine::kBlack},
                          .shadowOffset = {1, 2}};
    style().newHeader(
        page, {.style = HeaderStyle{frame("bg_title"), title}, .label = "Widgets", .y = 32});
    style().newHolder(page,
                      {HolderStyle{.image = frame("bg_coin_holder"), .text = 2}, "250", 460, 32});
    style()
        .newPageMarker(page, {.style = PageMarkerStyle{block(6, 6, kTrough), block(8, 8, kRed)},
                              .pageNumber = 4,
                              .x = 270,
                              .y = 290,
                              .xOffset = 14})
        .setIndex(2);

    // The look of the chosen tab and the chosen radio button. It has the size of button style 1,
    // so only the colour tells the two states apart.
    const ButtonStyle chosen{.defaultColor = kGreen, .width = 80, .height = 30};
    page.add<ZelTabView>(
        ui(), style(), library().audio(),
        ZelTabView::Options{
            .buttons = {{"One", 1, chosen}, {"Two", 1, chosen}, {"Three", 1, chosen}},
            .buttonOffset = {-6, 0},
            .buttonViewParams = {0, 75},
            .contentViewParams = {0, 105, block(228, 70, kTrough)},
            .contentCallback = [this](Group& parent, int tab) {
                // The new text belongs to the parent it was added to; the callback merely hands
                // back its address.
                return &style().newText(parent, {.label = "Content of tab " + std::to_string(tab)});
            }});
    const ZelRadioButtons::Looks looks{{.style = chosen, .label = "On"}, {.label = "Off"}};
    page.add<ZelRadioButtons>(style(), ZelRadioButtons::Options{{looks, looks, looks}, {0, 36}})
        .setPosition({400, 90});
    // The centre of the second tab.
    tap({114, 90});
    // The third radio button: the first lies at y = 90 and each next one 36 lower.
    tap({400, 162});

    const Screenshot shot = shoot("panels");
    // Tab 2 spans 74 to 154. Both samples lie in the strips it shares with its neighbours, 74 to
    // 80 and 148 to 154, so green proves that the chosen tab is drawn above both.
    EXPECT_THAT(shot.at({77, 90}), looksLike(kGreen));
    EXPECT_THAT(shot.at({151, 90}), looksLike(kGreen));
    // Ten units in from the button's left edge, beside the centred label. The first button shows
    // its unchosen look, the third its chosen one.
    EXPECT_THAT(shot.at({370, 90}), looksLike(engine::kWhite));
    EXPECT_THAT(shot.at({370, 162}), looksLike(kGreen));
    // Half a unit inside the first and last rows of the gradient, where its end colours are
    // purest.
    EXPECT_THAT(shot.at({400, 200.5}), looksLike(kBlue));
    EXPECT_THAT(shot.at({400, 299.5}), looksLike(kGreen));
}

TEST_F(WidgetPagesTest, ATableStaysWithinItsView) {
    // 300 is no whole number of 48-unit rows, so the table comes to rest away from a plain row
    // multiple.
    addTable(newPage()).scrollTo(-300);
    runFor(1s);
    const Screenshot shot = shoot("table");
    // One unit either side of the view's edges at y = 20 and y = 272: rows may reach the edges but
    // not cross them.
    for (const auto& [y, color] :
         {std::pair{19.0, kPaper}, {21.0, kBlue}, {271.0, kBlue}, {273.0, kPaper}}) {
        EXPECT_THAT(shot.at({300, y}), looksLike(color)) << y;
    }
}

TEST_F(WidgetPagesTest, WidgetsRemovedInMotionLeaveNothingBehind) {
    // Builds the library before the counts are taken; otherwise its own objects would look like
    // leftovers of the first page.
    library();
    // Discards what was printed so far, so that the check at the end sees only output from the
    // loop.
    takeConsole();
    const auto before = engine().counts();
    // The number of frames the drag takes, so that the page is removed at different stages of a
    // movement.
    for (const int frames : {0, 1, 4}) {
        Group& page = newPage();
        addGauges(page);
        page.add<ZelAnimatedLabel>(ui(), style(), ZelAnimatedLabel::Options{}).play(logs("late"));
        // One table is scrolling by itself when the page goes, while the second, added over it,
        // receives the drag.
        addTable(page).scrollTo(-900);
        addTable(page);
        drag({100, 250}, {100, 100}, frames);

        // From within a frame, so that the frame's other listeners still run afterwards.
        library().timers().delayedCall(0ms, [&] { page.removeSelf(); });
        runFrames();
        // Must hold right after the removal. The second that follows gives forgotten timers time
        // to fire and print an error or log "late".
        EXPECT_EQ(engine().counts(), before);
        runFor(1s);
    }
    EXPECT_EQ(takeConsole(), "");
    EXPECT_THAT(log, testing::IsEmpty());
}

} // namespace
} // namespace test
