/*
 * Checks what the style factory makes from descriptors and styles, mostly by the bounds that the
 * result covers. A test fills a style, passes it with the caller's own values to one of the
 * factory methods, and compares position, size, colour or message. Results come in two forms: some
 * methods return a pointer that is null when a size or an orientation is lacking, while a style or
 * an image that cannot be found throws. Messages are compared in full, so their spelling and
 * spacing are part of what is kept.
 */
#include "WidgetTest.hpp"

#include <memory>
#include <stdexcept>

namespace test {
namespace {

using namespace zel;
using engine::Bounds;
using engine::Size;
using engine::Vec2;
using testing::ElementsAre;

using StyleTest = WidgetTest;

TEST_F(StyleTest, ADescriptorGivesAFrameAFileOrNothing) {
    ImageDescriptor star = frame("star");
    star.color = kBlue;
    // The size is read from the sheet, so the test does not depend on the pixels of the artwork.
    const Size starSize = library().art().imageFromImageSheetSize(generalSheet(), "star");
    auto& image = dynamic_cast<engine::Image&>(*style().newImage(stage(), star));
    EXPECT_THAT(image, Covers(Bounds::fromCenter({}, starSize)));
    EXPECT_EQ(image.fillColor(), kBlue);
    EXPECT_EQ(style().getImageSize(star), starSize);

    // The descriptor now names its own sheet and must give the same frame as it did without one.
    star.imageSheet = generalSheet().imageSheet;
    star.sheetInfo = generalSheet().sheetInfo;
    EXPECT_EQ(style().newImage(stage(), star)->contentBounds().size(), starSize);
    EXPECT_THAT(*style().newBackgroundImage(stage(), star),
                Covers(Bounds::fromCenter({}, {568, 568})));

    ImageDescriptor file{.name = "assets/icon.png"};
    // A plain file has no size that the factory could look up, so without width and height there
    // is neither an image nor a size, and no error. With 20 by 10 the image lies around the
    // origin, from -10 to 10 and from -5 to 5.
    EXPECT_EQ(style().newImage(stage(), file), nullptr);
    EXPECT_EQ(style().getImageSize(file), std::nullopt);
    file.width = 20;
    file.height = 10;
    EXPECT_THAT(*style().newImage(stage(), file), Covers(Bounds{-10, -5, 10, 5}));
}

TEST_F(StyleTest, WhatCannotBeMadeIsNamed) {
    const ZelStyle& s = style();
    engine::Group& g = stage();
    const std::string apply = " - Trying to apply a nil style";
    const std::string use = " - Trying to use a nil style";
    // A failure deeper down is added to the outer message on a line of its own, so the image that
    // caused it is still named at the end.
    const std::string cause = "\nERROR : ZelStyle : newImage - cant find image nope";
    const ImageDescriptor nope = frame("nope");
    ImageDescriptor torn = frame("star");
    // Only the sheet information is bad here, so the failure comes from loading the sheet and not
    // from looking up a frame.
    torn.sheetInfo = "assets.General.torn";
    const auto tear = []() -> std::shared_ptr<engine::Module> {
        throw std::out_of_range("the catalogue is torn");
    };
    // Registers a module whose loading throws, which shows that the text of a foreign exception is
    // carried through to the end of the chain.
    library().loader().oldRequire().define("assets.General.torn", tear);
    // Each entry pairs a call with the message that follows the common prefix. Some methods report
    // under the name of the one that does the work: newUpdatableText as newText, newGradient as
    // newBackground. Styles count from 1, so 0 is as unknown as a number past the list.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { s.newUpdatableText(g, {.style = 3}); }, "newText" + apply},
        {[&] { s.newText(g, {.style = TextStyle{}}); },
         "newText - Trying to apply a style without a color"},
        {[&] { s.newButton(g, {.style = 0}); }, "getButtonParamsForStyle" + use},
        {[&] { s.newGradient(g, {}); }, "newBackground" + use},
        {[&] { s.newBackground(g, {}); }, "newBackground" + use},
        {[&] { s.newBorder(g, {}); }, "newBorder" + use},
        {[&] { s.newHeader(g, {}); }, "newHeader" + apply},
        {[&] { s.newHolder(g, {}); }, "newHolder" + apply},
        {[&] { s.newBox(g, {}); }, "newBox" + apply},
        {[&] { s.newScrollView(g, {}); }, "newScrollView" + apply},
        {[&] { s.newTableView(g, {}); }, "newTableView" + apply},
        {[&] { s.newPageMarker(g, {}); }, "newPageMarker" + apply},
        {[&] { s.newLevelBar(g, {}); }, "newLevelBar" + apply},
        {[&] { s.getCellStyle(1); }, "getCellStyle" + apply},
        {[&] { s.newImage(g, {.width = 1, .height = 1}); }, "newImage - cant find image nil"},
        {[&] { s.newHeader(g, {HeaderStyle{nope}}); },
         "newHeader - Cant find header background image" + cause},
        {[&] { s.newHeader(g, {HeaderStyle{torn}}); },
         "newHeader - Cant find header background image\nERROR : ZelUtil : newImageSheet - "
         "sheetInfo could not be created\nthe catalogue is torn"},
        {[&] { s.newHolder(g, {HolderStyle{nope}}); },
         "newHolder - Cant find holder background" + cause},
        {[&] { s.newBorder(g, {BorderStyle{BorderPiece{.image = nope}}}); },
         "newBorder - cant find border image" + cause},
        {[&] { s.newLevelBar(g, {LevelBarStyle{.background = nope}}); },
         "newLevelBar - Cant find level bar background" + cause},
        {[&] { s.newLevelBar(g, {LevelBarStyle{.background = block(1, 1), .fill = nope}}); },
         "newLevelBar - Cant find level bar fill" + cause},
    };
    for (const auto& [make, message] : cases) {
        EXPECT_THAT(make, throwsError("ERROR : ZelStyle : " + message));
    }
    // The tiling code reports under its own prefix, so this case and the ones below stand outside
    // the table.
    EXPECT_THAT([&] { s.newTiledImage(g, nope, {.height = 9}); },
                throwsError("ERROR : Style : addNewVerticalLine - invalid tile image" + cause));
    // Tiles or lines that do not advance would tile for ever.
    const std::vector<std::pair<Tiling, std::string>> stalls{
        {{.tileOffsetX = -30, .width = 9},
         "addNewHorizontalLine - tileOffsetX + tile width is negative"},
        {{.tileOffsetY = -31, .verticalTiles = 2},
         "addNewVerticalLine - tileOffsetY + tile height is negative"},
        {{.tileOffsetY = -30, .width = 9, .height = 9},
         "addNewBlock - tileOffsetY + line height is negative"}};
    // The step is the tile's 30 plus the offset. A step of exactly 0 is refused like a negative
    // one: 30 - 30 = 0 in the first and third case, 30 - 31 = -1 in the second.
    for (const auto& [tiling, message] : stalls) {
        EXPECT_THAT([&] { s.newTiledImage(g, block(30, 30), tiling); },
                    throwsError("ERROR: Style : " + message));
    }
    // A call that fails must leave nothing behind in the group, even one that fails late, such as
    // the level bar whose background is fine and whose fill is not.
    EXPECT_EQ(g.numChildren(), 0);
}

TEST_F(StyleTest, TilesReachTheLengthAndTheCountAndAreThenStretched) {
    // The number of tiles is checked apart from the size, because stretching would hide a wrong
    // count.
    struct Case {
        Tiling tiling;
        std::size_t tiles;
        Size size;
    };
    // Four tiles of 30 are the first to reach 100; they are squeezed from 120 to 100, or left at
    // 120 when the scale is constrained. A larger count wins over the length: six tiles share the
    // 100. With a gap of 20 the step is 50, so two tiles are enough and are stretched to 100. The
    // block needs 4 columns and 2 rows. Without length or count there are no tiles, which is no
    // error.
    for (const Case& c : std::vector<Case>{{{.width = 100}, 4, {100, 30}},
                                           {{.width = 100, .constrainScale = true}, 4, {120, 30}},
                                           {{.width = 100, .horizontalTiles = 6}, 6, {100, 30}},
                                           {{.tileOffsetY = 20, .height = 100}, 2, {30, 100}},
                                           {{.width = 100, .height = 50}, 8, {100, 50}},
                                           {{}, 0, {}}}) {
        TiledImage& tiled = style().newTiledImage(stage(), block(30, 30), c.tiling);
        EXPECT_EQ(tiled.images().size(), c.tiles);
        EXPECT_THAT(tiled, Covers(Bounds::fromCenter({}, c.size)));
    }
}

TEST_F(StyleTest, TiledSpritesPlayAndAreTintedAsOne) {
    const Sheet sheet = generalSheet();
    const int coin = sheet.frameIndex("coin01");
    // "spin" is second in the list, so the sequence has to be found by its name and not by its
    // place.
    TiledSprite& tiled = style().newTiledSprite(
        stage(), {.sequenceName = "spin",
                  .sequenceData = {{"rest", {coin}}, {"spin", {coin, coin + 1, coin + 2}}},
                  .imageSheet = sheet,
                  .width = 100});
    // Colour and playback are set once on the whole, and the tiles must all follow.
    tiled.setFillColor(kGreen);
    tiled.play();
    runFrames();
    // The frames after the pause must not move the sprites on, so they are still at the second
    // picture of the sequence.
    tiled.pause();
    runFrames();
    // With a single tile the loop below would prove nothing about tiles acting together.
    ASSERT_GT(tiled.images().size(), 1U);
    for (auto* tile : tiled.images()) {
        EXPECT_EQ(dynamic_cast<engine::Sprite&>(*tile).sheetFrame(), coin + 1);
        EXPECT_EQ(dynamic_cast<engine::Sprite&>(*tile).fillColor(), kGreen);
    }
}

TEST_F(StyleTest, ABackgroundTakesItsSizeFromTheCallerFirst) {
    const BackgroundStyle shade{.color = kBlue, .width = 320};
    // The style has a width but no height, and neither has the caller. The lack of a size gives
    // null instead of an error.
    EXPECT_EQ(style().newBackground(stage(), {shade}), nullptr);
    // The missing height comes from the caller and the width of 320 from the style. In the next
    // call the caller's 200 replaces that 320.
    EXPECT_THAT(*style().newBackground(stage(), {.style = shade, .height = 100}),
                Covers(Bounds{0, 0, 320, 100}));
    // A background of plain colour starts at the origin with its top left corner.
    EXPECT_THAT(*style().newBackground(stage(), {shade, 200, 100}), Covers(Bounds{0, 0, 200, 100}));

    const BackgroundStyle tiles{.tiled = Tiling{}, .image = block(30, 30), .height = 40};
    // A background made of an image lies around the origin instead. Its width of 100 comes from
    // the caller and its height of 40 from the style.
    EXPECT_THAT(*style().newBackground(stage(), {tiles, 100}), Covers(Bounds{-50, -20, 50, 20}));
}

TEST_F(StyleTest, BorderPiecesKeepTheirInsetsAndEdgesLieFlush) {
    const ImageDescriptor tile = block(8, 8);
    const BorderStyle pieces{
        .topBorder = BorderPiece{.tiled = Tiling{}, .image = tile, .insetTop = 5, .insetLeft = 10},
        .bottomBorder = BorderPiece{.tiled = Tiling{}, .image = tile, .insetRight = 4, .width = 50},
        .leftBorder = BorderPiece{.image = tile},
        .rightBorder =
            BorderPiece{.tiled = Tiling{}, .image = tile, .insetTop = 6, .insetBottom = 2},
        .topLeftCorner = BorderPiece{.image = tile, .insetTop = 1, .insetLeft = 2},
        .bottomRightCorner = BorderPiece{.image = tile, .insetRight = 3, .insetBottom = 4}};
    // The numbers are the centre and then the size: a frame of 200 by 100 around {100, 50} spans 0
    // to 200 and 0 to 100, so the expected bounds can be read as distances from its sides.
    const Border& border = style().newBorder(stage(), {pieces, 100, 50, 200, 100});

    // The first child spans the whole frame. An edge ignores the inset that would move it off its
    // side: the top one stays at y 0 despite insetTop 5 but starts at x 10. The bottom one ends at
    // 200 - 4 = 196 and is 50 wide, hence 146. The left one is not tiled, so it keeps its 8 by 8
    // and sits halfway down. Corners use both insets: the last ends at 200 - 3 and 100 - 4.
    const std::vector<Bounds> expected{{0, 0, 200, 100},  {10, 0, 200, 8},   {146, 92, 196, 100},
                                       {0, 46, 8, 54},    {192, 6, 200, 98}, {2, 1, 10, 9},
                                       {189, 88, 197, 96}};
    // An assertion and not an expectation, because the loop would index past the end of a shorter
    // list.
    ASSERT_EQ(border.children().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(*border.children()[i], Covers(expected[i])) << i;
    }
}

TEST_F(StyleTest, ABoxInsetsItsBackingAndFramesTheWhole) {
    config.configZelStyle.background = {{.color = kGreen}};
    // Both a background style and a colour are given, to show which one wins; background 1 is the
    // green one configured above.
    const BoxStyle look{
        .background = 1, .color = kRed, .inset = {.left = 10}, .border = BorderStyle{}};
    const engine::Group& box = style().newBox(stage(), {look, 150, 100, 300, 200});
    // The inset narrows the backing by 10 on its left side alone. The border ignores it and spans
    // the full 300 by 200, even though its style names no pieces.
    EXPECT_THAT(box.child(1), Covers(Bounds{10, 0, 300, 200}));
    EXPECT_EQ(dynamic_cast<engine::Rect&>(box.child(1)).fillColor(), kGreen);
    EXPECT_THAT(box.child(2), Covers(Bounds{0, 0, 300, 200}));
}

TEST_F(StyleTest, AHolderKeepsItsAnchorAndAPageMarkerItsPages) {
    Holder& holder = style().newHolder(
        stage(), {HolderStyle{.image = block(80, 30),
                              .referencePoint = engine::ReferencePoint::CenterRight,
                              .xOffset = -6},
                  "99"});
    // A third digit makes the text wider. With its reference point at the right it must grow to
    // the left, so the right side stays 6 units before 524.
    holder.setValue(100);
    EXPECT_EQ(holder.label().text(), "100");
    EXPECT_NEAR(holder.label().contentBounds().right, 524 - 6, 1e-6);

    PageMarker& pages =
        style().newPageMarker(stage(), {PageMarkerStyle{block(4, 4), block(4, 4)}, 3});
    // Three markers of 4 units at a pitch of 10 span 2 * 10 + 4 = 24, from 228 to 252.
    EXPECT_THAT(pages, Covers(Bounds{228, 318, 252, 322}));
    // Pages run from 1 to 3. Page 3 puts the mark at 2 * 10 = 20, and the invalid 4 and 0 leave it
    // there.
    for (const int page : {3, 4, 0}) {
        pages.setIndex(page);
        EXPECT_EQ(pages.currentMarker().x(), 20);
    }
}

TEST_F(StyleTest, AButtonOfFramesHasTheirSizeAndAnchorsItsLabel) {
    // The width of 1 is a decoy: a button made of frames takes the size of its default frame.
    const ButtonStyle look{.imageSheet = "assets/General/general.png",
                           .sheetInfo = "assets.General.general",
                           .defaultImage = "bt_notpressed",
                           .overImage = "bt_pressed",
                           .width = 1,
                           .labelReferencePoint = engine::ReferencePoint::CenterLeft,
                           .xOffset = -30};
    const auto params = style().getButtonParamsForStyle(look);
    EXPECT_EQ(params.width, style().getImageSize(frame("bt_notpressed"))->width);
    EXPECT_EQ(params.overIndex, generalSheet().frameIndex("bt_pressed"));

    KitButton& button = style().newButton(
        stage(),
        {.style = look, .label = "Go", .onPress = logs("press"), .onRelease = logs("release")});
    // The anchor is the left side of the label, 30 units left of the button's centre at 240.
    // Centring the text would make this depend on the width of "Go".
    EXPECT_NEAR(button.label().contentBounds().left, 210, 1e-6);
    tap({240, 160});
    // One tap calls both handlers, press before release.
    EXPECT_THAT(log, ElementsAre("press", "release"));
}

TEST_F(StyleTest, ScrollingViewsTakeTheirLookFromTheStyle) {
    KitScrollView& view =
        style().newScrollView(stage(), {.style = ScrollViewStyle{}, .scrollHeight = 900});
    // Neither the style nor the call gives a size, so the view takes the whole screen.
    EXPECT_THAT(view, Covers(library().screen().bounds()));
    // Dragging upwards scrolls down. The threshold leaves room for the way that is lost before the
    // drag takes hold.
    drag({200, 200}, {200, 100}, 5);
    EXPECT_GT(view.scrollPosition().y, 50);

    TableViewParams params{.style = TableViewStyle{}, .x = 100, .y = 80};
    params.list.scrollMaskFile = "missing.png";
    params.list.itemCallback = [this](engine::Group& parent, int, int) -> engine::DisplayObject& {
        return *style().newImage(parent, block(40, 20));
    };
    // The style names no orientation, so there is no kind of list to build and the result is null.
    EXPECT_EQ(style().newTableView(stage(), params), nullptr);

    params.style = TableViewStyle{.orientation = TableViewStyle::Orientation::Horizontal};
    // With an orientation the list is built even though its mask file does not exist; it simply
    // has no mask.
    EXPECT_EQ(style().newTableView(stage(), params)->mask(), nullptr);

    params.list.numItems = 2;
    params.style = TableViewStyle{.orientation = TableViewStyle::Orientation::Vertical,
                                  .mask = "assets/General/mask_life_bar",
                                  .maskX = 7,
                                  .yOffset = 5};
    const ZelScrollList& list = *style().newTableView(stage(), params);
    // The mask named by the style replaces the missing one of the list. Its x is the style's
    // maskX, while y, which the style leaves open, is that of the list.
    EXPECT_EQ(list.mask()->position, (Vec2{7, 80}));
    // Items are indexed from 0 here, so this is the second one, placed below the list's y of 80.
    EXPECT_THAT(*list.getItems()[1], Covers(Bounds::fromCenter({100, 110}, {40, 20})));
}

} // namespace
} // namespace test
