/*
 * Checks the rules of display objects by their measures, without drawing: how the screen is
 * fitted, how transforms and reference points combine, how groups size, order and remove their
 * children, and how pictures and text are measured. Most expectations can be worked out by hand
 * from the sizes given in the test. Objects are placed by their centre unless a reference point
 * says otherwise.
 */
#include "DisplayFixture.hpp"
#include "engine/display/BitmapText.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"

#include <string>
#include <vector>

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;

using DisplayObjectTest = DisplayFixture;

TEST(ScreenTest, FitsTheContentAndPicksTheArt) {
    const DisplayConfig config{.imageSuffix = {{"-ipad", 1.5}, {"-ipadhd", 4}, {"-tiny", 0.5}}};
    const struct {
        Size pixels;
        Bounds visible;
        std::string suffix;
    } cases[] = {
        {{480, 320}, {0, 0, 480, 320}, ""},
        {{720, 480}, {0, 0, 480, 320}, "-ipad"},
        {{1136, 640}, {-44, 0, 524, 320}, "-ipad"},
        {{2048, 1536}, {0, -20, 480, 340}, "-ipadhd"},
    };
    // The smaller of the two ratios is the scale, and what is left over is split between both
    // sides. For 1136 x 640 that is min(2.37, 2) = 2, so 568 units are visible and the extra 88
    // give 44 on each side. The suffix is the one with the largest threshold reached: 1.5 suffices
    // for "-ipad" at exactly 1.5, but "-tiny" does not replace the plain art at scale 1.
    for (const auto& [pixels, visible, suffix] : cases) {
        const Screen screen(config, pixels);
        EXPECT_THAT(screen.visible, spans(visible));
        EXPECT_EQ(screen.imageSuffix, suffix);
    }
}

TEST_F(DisplayObjectTest, TransformsNestAndCanBeUndone) {
    auto& group = stage().add<Group>();
    auto& rect = addRect(group, {10, 0, 30, 10});
    group.setPosition({100, 50});
    group.setRotation(90);
    group.setXScale(2);

    EXPECT_THAT(rect.contentBounds(), spans({90, 70, 100, 110}));
    // Local points count from the rectangle's centre, which is (20, 5) in the group. So (10, 5) is
    // (30, 10) there, (60, 10) after scaling, (-10, 60) after the turn, and (90, 110) once moved
    // by (100, 50).
    EXPECT_EQ(rect.localToContent({10, 5}), (Vec2{90, 110}));
    EXPECT_EQ(rect.contentToLocal({90, 110}), (Vec2{10, 5}));
}

TEST_F(DisplayObjectTest, AReferencePointLeavesTheObjectInPlaceAndThenAnchorsIt) {
    auto& rect = addRect(stage(), {100, 100, 140, 120});
    rect.setScale(2);
    rect.setReferencePoint(ReferencePoint::BottomLeft);
    EXPECT_EQ(rect.position(), (Vec2{80, 130}));
    EXPECT_THAT(rect.contentBounds(), spans({80, 90, 160, 130}));

    rect.setScale(1);
    rect.setRotation(90);
    // The turn is about the bottom left corner at (80, 130): the width of 40 now runs downwards to
    // 170 and the height of 20 to the right, up to 100.
    EXPECT_THAT(rect.contentBounds(), spans({80, 130, 100, 170}));
}

TEST_F(DisplayObjectTest, AGroupIsMeasuredByAllItsChildrenAndSizedByScaling) {
    auto& group = stage().add<Group>();
    // An empty group has no width to scale from, so the call must leave the scale alone.
    group.setWidth(50);
    EXPECT_EQ(group.xScale(), 1);

    addRect(group, {10, 10, 20, 20});
    addRect(group, {40, 10, 50, 30}).setVisible(false);
    // An empty child adds nothing to the measure, however far away it is, while the invisible one
    // above counts. The width is therefore 50 - 10 = 40, and 80 asks for a scale of 2.
    group.add<Group>().setPosition({-500, -500});
    group.setReferencePoint(ReferencePoint::Center);
    group.setWidth(80);
    EXPECT_EQ(group.xScale(), 2);
    EXPECT_THAT(group.contentBounds(), spans({-10, 10, 70, 30}));

    addRect(group, {50, 10, 60, 20});
    // A new child does not move the reference point. The children now span 10 to 60, and 50 times
    // the scale of 2 is 100.
    EXPECT_EQ(group.position(), (Vec2{30, 20}));
    EXPECT_EQ(group.width(), 100);
}

TEST_F(DisplayObjectTest, ChildrenAreRestackedAndMoved) {
    auto& group = stage().add<Group>();
    const auto named = [&](const char* id) -> Group& {
        auto& child = group.add<Group>();
        child.setId(id);
        return child;
    };
    const auto order = [&] {
        std::string ids;
        for (const auto& child : group.children()) {
            ids += child->id();
        }
        return ids;
    };
    auto& a = named("a");
    auto& b = named("b");
    auto& c = named("c");

    a.toFront();
    c.toBack();
    EXPECT_EQ(order(), "cba");
    // Places count from 1: "cba" becomes "cab" here. A place past the end, as in the next call,
    // means the last one and gives "abc".
    group.insert(2, a);
    group.insert(99, c);
    EXPECT_EQ(order(), "abc");
    a.insert(b);
    EXPECT_EQ(order(), "ac");
    // The group contains `b`, so taking it in would close a circle.
    EXPECT_THROW(b.insert(group), Error);
    EXPECT_THROW(group.child(3), Error);
}

TEST_F(DisplayObjectTest, RemovalEndsAllThatADescendantStarted) {
    const std::size_t before = display().objectCount();
    auto& group = stage().add<Group>();
    auto& child = addRect(group, {0, 0, 10, 10});
    const Ref<Rect> held = child;
    child.keep(engine().events().listen<FrameEvent>([] { ADD_FAILURE(); }));
    EXPECT_EQ(display().objectCount(), before + 2);

    group.removeSelf();
    // Removed objects can still be called before the next frame runs: a second removal does
    // nothing, a child added to a removed group is removed from birth, and the stage does not take
    // a removed object back.
    group.removeSelf();
    EXPECT_FALSE(held);
    EXPECT_TRUE(group.add<Group>().isRemoved());
    stage().insert(child);
    EXPECT_EQ(display().objectCount(), before);
    runFrames();
}

TEST_F(DisplayObjectTest, AnObjectMayRemoveOthersAsItGoes) {
    // Removes its own parent in the middle of its removal, and a bystander from its destructor. By
    // then its child must already be marked removed and still be readable. The destructor has run
    // by the end of the next frame.
    struct Wrecker : Group {
        Wrecker(Display& display, DisplayObject& first, DisplayObject& second)
            : Group(display), atRemoval(first), atDestruction(second) {}
        ~Wrecker() override {
            atDestruction.remove();
            EXPECT_TRUE(part.isRemoved());
        }
        void onRemoved() override { atRemoval.remove(); }

        Group& part = add<Group>();
        Ref<> atRemoval;
        Ref<> atDestruction;
    };
    auto& parent = stage().add<Group>();
    const Ref<> bystander = stage().add<Group>();
    parent.add<Wrecker>(parent, *bystander).removeSelf();
    EXPECT_TRUE(parent.isRemoved());
    runFrames();
    EXPECT_FALSE(bystander);
}

TEST_F(DisplayObjectTest, AnImageHasItsBaseSizeInEveryVariant) {
    writeImage("a.png", 20, 10, kRed);
    writeImage("a-ipad.png", 40, 20, kRed);
    writeImage("b.jpg", 33, 17, kRed);
    ASSERT_TRUE(replaceFile(resource("c.png"), "no picture"));

    EXPECT_EQ(stage().add<Image>("a.png").size(), (Size{20, 10}));
    // The picture loaded is the 40 x 20 variant, while the image keeps the 20 x 10 of the base
    // file.
    EXPECT_EQ(display().pictures().get("a.png")->pixels, (Size{40, 20}));
    EXPECT_EQ(stage().add<Image>("b.jpg").size(), (Size{33, 17}));
    EXPECT_FALSE(display().hasImage("c.png"));
    EXPECT_THAT([&] { stage().add<Image>("d.png"); },
                throwsError("the image \"d.png\" is missing or unreadable"));
}

TEST_F(DisplayObjectTest, ASheetRefusesTheLayoutOfAnotherVariant) {
    writeImage("a.png", 20, 10, kRed);
    const auto makeSheetFor = [&](int width, int height) {
        ImageSheet(display(), "a.png",
                   std::make_shared<SheetLayout>(SheetLayout{{}, width, height}));
    };
    EXPECT_NO_THROW(makeSheetFor(20, 10));
    EXPECT_THAT([&] { makeSheetFor(40, 20); },
                throwsError("a variant of the sheet \"a.png\" is missing or damaged: its frames "
                            "are for 40 x 20 pixels, but a.png has 20 x 10"));
}

TEST_F(DisplayObjectTest, ForeignPicturesAreBounded) {
    const auto gif = [](const std::string& frameSize) {
        // The picture's size comes from the four bytes appended here, not from the header before
        // them. The `s` suffix matters, as a plain literal would end at its first zero byte.
        return "GIF89a\1\0\1\0\0\0\0!\xF9\1x\0,\0\0\0\0"s + frameSize;
    };
    EXPECT_EQ(Picture::fromBytes("", gif("\3\0\2\0"s))->pixels, (Size{3, 2}));

    // One pixel beyond the limit is refused like the cut-off headers below: with a null picture,
    // not an exception.
    writeImage("wide.png", Picture::kMaxForeignSide + 1, 1, kRed);
    for (const std::string& bytes :
         {*readFile(resource("wide.png")), gif("\xFF\xFF\1\0"s), gif("\0\0\1\0"s), gif("\3"),
          "\x89PNG\r\n\x1A\n"s, "\xFF\xD8\xFF\xE0\0\0"s, ""s}) {
        EXPECT_EQ(Picture::fromBytes("", bytes), nullptr);
    }
}

TEST_F(DisplayObjectTest, ATextStartsAtItsCornerAndGrowsAboutItsCentre) {
    // Liberation Sans has digits of 1139 / 2048 em and lines of 1.15 em.
    auto& text = stage().add<Text>("20", TextOptions{.size = 100, .topLeft = {10, 20}});
    EXPECT_NEAR(text.width(), 111.2, 0.1);
    EXPECT_NEAR(text.height(), 115, 0.2);
    EXPECT_THAT(text.contentBounds(), spans(Bounds::fromCorner({10, 20}, text.size())));

    const Vec2 centre = text.position();
    text.setText("2000");
    EXPECT_NEAR(text.width(), 222.5, 0.1);
    EXPECT_EQ(text.position(), centre);
}

TEST_F(DisplayObjectTest, FontNamesFallToTheSystemFonts) {
    const auto width = [&](std::string_view font) {
        return display().measureText("Getaway", font, 20).width;
    };
    EXPECT_EQ(width("Helvetica"), width(kSystemFont));
    EXPECT_EQ(width("Helvetica-Bold"), width(kSystemFontBold));
    EXPECT_GT(width(kSystemFontBold), width(kSystemFont));
    EXPECT_NE(width("round"), width(kSystemFont));
}

TEST_F(DisplayObjectTest, LinesBreakAtFeedsSpacesAndTheBoxesEdge) {
    const Size fiveDigits = display().measureText("00000", kSystemFont, 16);
    const auto linesOf = [&](const std::string& content, double height = 0) {
        auto& text = stage().add<Text>(content, TextOptions{.box = {fiveDigits.width, height}});
        std::vector<std::string> lines;
        for (const auto& line : text.layout().lines()) {
            lines.push_back(content.substr(line.offset, line.length));
        }
        return lines;
    };
    // Spaces at a break belong to neither line, but the space after a feed in the next case stays.
    // There, "\r\n" is one break, and the last feed opens an empty line.
    EXPECT_THAT(linesOf("00 22 33333   4"), ElementsAre("00 22", "33333", "4"));
    EXPECT_THAT(linesOf("0\r\n\n 2\n"), ElementsAre("0", "", " 2", ""));
    // Every letter takes two bytes, so a word too long for the box must be split between
    // characters and not between bytes.
    EXPECT_THAT(linesOf("ééééééé"), ElementsAre("ééééé", "éé"));
    // The third line would start at 2 line heights, beyond the 1.5 of the box; the second starts
    // within it and is kept though it does not fit.
    EXPECT_THAT(linesOf("0\n2\n3", fiveDigits.height * 1.5), ElementsAre("0", "2"));
    EXPECT_THAT(linesOf("\x80\xE2\x82"), ElementsAre("\x80\xE2\x82"));
}

TEST_F(DisplayObjectTest, ABitmapTextIsSpacedKernedAndCentred) {
    writeImage("page.png", 32, 16, kRed);
    ASSERT_TRUE(replaceFile(resource("digits.fnt"), R"(info face="Digits" size=16
common lineHeight=20 base=16 scaleW=32 scaleH=16 pages=1
page id=0 file="page.png"
chars count=2
char id=49 x=0 y=0 width=6 height=16 xoffset=1 yoffset=2 xadvance=8 page=0
char id=50 x=8 y=0 width=10 height=12 xoffset=0 yoffset=6 xadvance=10 page=0
kerning first=49 second=50 amount=-3
)"));
    auto& text = stage().add<BitmapText>("12 ?1\n2", BitmapText::Options{.font = "digits",
                                                                         .position = {100, 100},
                                                                         .charSpacing = 1,
                                                                         .spaceWidth = 4});

    // The space and the unknown "?" get no child. In the first line "1" advances 8, plus 1 for
    // spacing and -3 for kerning, so "2" stands at 6; it advances 11 and the space 5, so the next
    // "1" starts at 22 and ends at 30. Centred on 100 the line begins at 85, and with xoffset 1
    // the first glyph is at 86. Two lines of 20 begin at 80, and yoffset 2 gives 82.
    ASSERT_EQ(text.numChildren(), 4);
    EXPECT_THAT(text.child(1).contentBounds(), spans({86, 82, 92, 98}));
    EXPECT_THAT(text.child(2).contentBounds(), spans({91, 86, 101, 98}));
    EXPECT_THAT(text.child(3).contentBounds(), spans({108, 82, 114, 98}));
    EXPECT_THAT(text.child(4).contentBounds(), spans({95, 106, 105, 118}));
    text.setText("2");
    EXPECT_THAT(text.contentBounds(), spans({95, 96, 105, 108}));

    ASSERT_TRUE(replaceFile(resource("broken.fnt"), "common lineHeight=x"));
    EXPECT_THAT([&] { BitmapFont(display(), "broken"); },
                throwsError("the bitmap font \"broken.fnt\" is malformed"));
}

} // namespace
} // namespace test
