/*
 * Draws small scenes offscreen and checks single pixels, or the box around the red ones, at
 * content coordinates. A content unit is two pixels wide and high here, so steps of 0.5 visit
 * neighbouring pixels. shoot() draws the stage as it is at that moment, and statistics() tells
 * about batches and texture uploads; uploads add up over shots, so an unchanged count means that a
 * texture was reused.
 */
#include "DisplayFixture.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Preload.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Text.hpp"
#include "support/Screenshot.hpp"

#include <optional>

namespace test {
namespace {

using namespace engine;

constexpr Bounds kEverywhere{-100, -100, 600, 400};

class RendererTest : public DisplayFixture {
protected:
    Screenshot shoot() { return {display(), renderer_}; }
    Renderer::Statistics statistics() { return renderer_.renderer().statistics(); }

    /// The box around the pixels of `area` that have any red.
    static Bounds inkIn(const Screenshot& shot, const Bounds& area) {
        constexpr double kPixel = 0.5;
        std::optional<Bounds> ink;
        for (Vec2 point{0, area.top}; point.y < area.bottom; point.y += kPixel) {
            for (point.x = area.left; point.x < area.right; point.x += kPixel) {
                // Pixels with red of 100 or less, such as faint edges of glyphs, stay outside the
                // box; without ink the result is an empty box at the origin.
                if (shot.at(point).r > 100) {
                    const auto pixel = Bounds::fromCorner(point, {kPixel, kPixel});
                    ink = ink.value_or(pixel).united(pixel);
                }
            }
        }
        return ink.value_or(Bounds{});
    }

private:
    OffscreenRenderer renderer_{display()};
};

TEST_F(RendererTest, DrawsInOrderWithTransformsAndOpacity) {
    addRect(stage(), {0, 0, 200, 100}, kRed);
    addRect(stage(), {0, 0, 200, 100}, kGreen).setVisible(false);
    auto& group = stage().add<Group>();
    addRect(group, {0, 0, 50, 10}, kBlue).setAlpha(0.5);
    group.setPosition({100, 50});
    group.setRotation(90);
    group.setScale(2);
    group.setAlpha(0.5);
    addRect(display().systemLayer(), {0, 0, 10, 10}, kGreen);

    const Screenshot shot = shoot();
    EXPECT_THAT(shot.at({110, 60}), looksLike(kRed));
    // The opacities multiply to 0.25, so red keeps 191 and blue adds 64. Scaled and turned, the
    // blue bar covers x from 80 to 100 and y from 50 to 150, which makes 149.5 its last row.
    EXPECT_THAT(shot.at({90, 60}), looksLike({191, 0, 64}));
    EXPECT_THAT(shot.at({90, 149.5}), looksLike({0, 0, 64}));
    EXPECT_THAT(shot.at({90, 150}), looksLike(kBlack));
    EXPECT_THAT(shot.at({5, 5}), looksLike(kGreen));
}

TEST_F(RendererTest, ImagesTakeTheirVariantAndTintAndHaveNoFringe) {
    writeImage("a.png", 1, 1, kBlue);
    writeImage("a-ipad.png", 2, 1, [](int x, int) {
        return x == 0 ? kWhite : Color{255, 0, 0, 0};
    });
    auto& image = stage().add<Image>("a.png", Size{200, 100});
    image.setPosition({100, 50});
    image.setFillColor({255, 255, 0});

    const Screenshot shot = shoot();
    EXPECT_THAT(shot.at({10, 50}), looksLike({255, 255, 0}));
    // Halfway between opaque white and transparent red, tinted yellow. Blending colours that were
    // not multiplied by their alpha first would leave a reddish (127, 64, 0).
    EXPECT_THAT(shot.at({100, 50}), looksLike({127, 127, 0}));
}

TEST_F(RendererTest, FramesOfOneSheetJoinKeepTheirTrimAndGoOutTogether) {
    const ImageSheet sheet = makeSheet();
    for (int i = 0; i < 20; ++i) {
        stage().add<Image>(sheet, 2, Size{10.3, 10}).setPosition({i * 10.3, 10});
    }
    stage().add<Sprite>(sheet, std::vector<Sequence>{{"", {3}}}).setPosition({100, 100});
    // Lies off the screen and must not cost a batch.
    addRect(stage(), {900, 0, 910, 10});
    stage().add<Image>(makeSheet(), 1, Size{8, 8}).setPosition({300, 300});

    const Screenshot shot = shoot();
    // The images are 10.3 wide and 10.3 apart, so their edges fall between pixels; a seam would
    // show as a darker column.
    for (int pixel = 0; pixel < 400; ++pixel) {
        ASSERT_THAT(shot.at({pixel / 2.0, 10}), looksLike(kGreen)) << pixel;
    }
    // Untrimmed, the frame spans x from 84 to 116 and y from 92 to 108. The blue part fills only
    // its top right 8 x 8, so the middle stays black.
    EXPECT_THAT(shot.at({112, 96}), looksLike(kBlue));
    EXPECT_THAT(shot.at({100, 100}), looksLike(kBlack));
    EXPECT_EQ(statistics().batches, 1U);
    shoot();
    EXPECT_EQ(statistics().uploads, 1U);
}

TEST_F(RendererTest, APreloadedSheetIsUploadedBeforeAnyOfItShows) {
    const ImageSheet sheet = makeSheet();
    stage().add<Preload>(sheet.picture());
    shoot();
    // Preloading uploads the texture but draws nothing; the image added afterwards must not upload
    // it again.
    EXPECT_EQ(statistics().batches, 0U);
    EXPECT_EQ(statistics().uploads, 1U);

    stage().add<Image>(sheet, 2, Size{10, 10}).setPosition({10, 10});
    EXPECT_THAT(shoot().at({10, 10}), looksLike(kGreen));
    EXPECT_EQ(statistics().uploads, 1U);
}

TEST_F(RendererTest, AnOpaqueBackdropHidesWhatIsBehindItOnlyWhileItIsOpaque) {
    writeImage("sky.jpg", 8, 8, kBlue);
    addRect(stage(), {0, 0, 50, 50}, kRed);
    auto& sky = stage().add<Image>("sky.jpg", Size{568, 320});
    // Centred here, the sky spans -44 to 524 and 0 to 320, the whole visible area.
    sky.setPosition({240, 160});
    EXPECT_THAT(shoot().at({10, 10}), looksLike(kBlue));
    EXPECT_EQ(statistics().batches, 1U);

    sky.setAlpha(0.5);
    const Screenshot shot = shoot();
    EXPECT_THAT(shot.at({10, 10}), looksLike({127, 0, 127}));
    EXPECT_THAT(shot.at({100, 100}), looksLike({0, 0, 127}));
}

TEST_F(RendererTest, ABackdropLooksTheSameWhenItStandsStillAndFollowsAChange) {
    writeImage("dusk.png", 2, 2, [](int x, int y) { return Color{255.0 * x, 0, 255.0 * y}; });
    auto& sky = stage().add<Image>("dusk.png", Size{600, 600});
    sky.setPosition({240, 160});
    addRect(stage(), {0, 0, 10, 10}, kGreen);
    const Color first = shoot().at({300, 20});
    for (int frame = 0; frame < 5; ++frame) {
        const Screenshot shot = shoot();
        EXPECT_THAT(shot.at({300, 20}), looksLike(first));
        EXPECT_THAT(shot.at({5, 5}), looksLike(kGreen));
    }
    sky.translate({0, 10});
    // After the move by 10, the colour seen at y = 20 must be found at 30, so nothing kept from
    // the still frames may be shown.
    EXPECT_THAT(shoot().at({300, 30}), looksLike(first));
}

TEST_F(RendererTest, RectanglesAreRoundedShadedAndStroked) {
    auto& rect = stage().add<Rect>(Bounds{100, 100, 300, 200}, 40);
    rect.setGradient({kRed, kBlue, Gradient::Direction::Left});
    rect.setStroke(4, kGreen);

    const Screenshot shot = shoot();
    // The gradient starts with red at the right edge: 50 of 200 units to the left of it, a quarter
    // is blue.
    EXPECT_THAT(shot.at({250, 150}), looksLike({191, 0, 64}));
    EXPECT_THAT(shot.at({200, 98}), looksLike(kGreen));
    EXPECT_THAT(shot.at({200, 97.5}), looksLike(kBlack));
    EXPECT_THAT(shot.at({104, 104}), looksLike(kBlack));
    // The corner's centre is (140, 140) and its radius 40. This pixel is about 40 away, inside a
    // stroke that reaches from 38 to 42, while (104, 104) is about 51 away.
    EXPECT_THAT(shot.at({111.5, 111.5}), looksLike(kGreen));
    // The outer edge of the stroke runs through this pixel.
    EXPECT_THAT(shot.at({110, 110}), looksLike({0, 100, 0}, 60));
}

TEST_F(RendererTest, TextFillsItsMeasuredBoxAndStandsInItsMiddle) {
    for (const char* font : {"round", "system", "system-bold"}) {
        auto& text = stage().add<Text>(
            "HEHEHEHEHEHEHEHEHEH",
            TextOptions{.font = font, .size = 17.3, .color = kRed, .topLeft = {20, 20}});
        const Bounds ink = inkIn(shoot(), {0, 0, 400, 60});
        EXPECT_NEAR(ink.center().x, text.x(), 0.75) << font;
        EXPECT_NEAR(ink.center().y, text.y(), 0.75) << font;
        EXPECT_NEAR(ink.width(), text.width() - 2, 1.5) << font;
        text.removeSelf();
    }
    stage().add<Text>("H\nHHH", TextOptions{.box = {200, 0}, .align = TextAlign::Right});
    // The area ends at 18 to take in only the first line, whose single letter ends at the box's
    // right edge of 200.
    EXPECT_NEAR(inkIn(shoot(), {0, 0, 400, 18}).left, 190, 1);
}

TEST_F(RendererTest, TextIsRasterisedOnlyAfterAChangeAndReleasedWithItsObject) {
    auto& text = stage().add<Text>("10", TextOptions{.topLeft = {20, 20}});
    const double narrow = inkIn(shoot(), {0, 0, 80, 60}).width();
    text.setText("10");
    text.setFillColor(kRed);
    text.setScale(1.1);
    shoot();
    // The same text, a new colour and a new scale must all reuse the first raster.
    EXPECT_EQ(statistics().uploads, 1U);

    text.setText("1000");
    EXPECT_GT(inkIn(shoot(), {0, 0, 80, 60}).width(), 2 * narrow);
    EXPECT_GT(display().textureBytes(), 0U);
    text.removeSelf();
    shoot();
    EXPECT_EQ(display().textureBytes(), 0U);
}

TEST_F(RendererTest, SoftMasksNestAndMayReachBeyondTheScreen) {
    writeImage("ramp.png", 256, 100, [](int x, int) { return Color{1.0 * x, 1.0 * x, 1.0 * x}; });
    writeImage("half.png", 100, 100, {255, 255, 255, 128});
    addRect(stage(), kEverywhere, kBlue);
    auto& outer = stage().add<Group>();
    outer.setMask(Mask{.file = "ramp.png", .position = {128, 0}, .scale = {1, 4}});
    addRect(outer, {0, 0, 400, 50}, kRed);
    auto& inner = outer.add<Group>();
    addRect(inner, kEverywhere, kGreen);
    inner.setMask(Mask{.file = "half.png", .position = {192, 150}, .rotation = 45});

    const Screenshot shot = shoot();
    // The ramp covers x from 0 to 256, so its brightness equals x: 64 of 255 lets a quarter of the
    // red through.
    EXPECT_THAT(shot.at({64, 25}), looksLike({64, 0, 191}));
    EXPECT_THAT(shot.at({192, 25}), looksLike({192, 0, 63}));
    EXPECT_THAT(shot.at({260, 25}), looksLike(kBlue));
    // The masks multiply: 192/255 of the outer and 128/255 of the inner leave 0.38, which is 96 of
    // green.
    EXPECT_THAT(shot.at({192, 150}), looksLike({0, 96, 159}));
    EXPECT_THAT(shot.at({240, 100}), looksLike(kBlue));
    // Inside the turned inner mask, whose corners reach 70.7 from its centre, but below the outer
    // one, which ends at y = 200.
    EXPECT_THAT(shot.at({192, 205}), looksLike(kBlue));
}

TEST_F(RendererTest, ClipsNestTurnAndEnd) {
    auto& outer = stage().add<Group>();
    outer.setClip(Bounds{100, 100, 200, 200});
    addRect(outer, kEverywhere, kRed);
    auto& inner = outer.add<Group>();
    inner.setClip(Bounds{-30, -30, 30, 30});
    inner.setPosition({200, 150});
    inner.setRotation(45);
    addRect(inner, kEverywhere, kGreen);
    addRect(stage(), {0, 0, 10, 10}, kBlue);

    const Screenshot shot = shoot();
    EXPECT_THAT(inkIn(shot, {50, 50, 250, 250}), spans({100, 100, 200, 200}));
    // Turned by 45 degrees, the inner clip reaches 42.4 to each side of (200, 150), so a point 35
    // to the left is inside. The corner (170, 120) of the unturned square is outside, and (205,
    // 150) is cut by the outer clip.
    EXPECT_THAT(shot.at({165, 150}), looksLike(kGreen));
    EXPECT_THAT(shot.at({170, 120}), looksLike(kRed));
    EXPECT_THAT(shot.at({205, 150}), looksLike(kBlack));
    EXPECT_THAT(shot.at({5, 5}), looksLike(kBlue));
}

TEST_F(RendererTest, ADamagedDownloadShowsNothingButADamagedResourceIsAnError) {
    writeImage("whole.png", 20, 20, kRed);
    const std::string bytes = *readFile(resource("whole.png"));
    // Forty bytes hold the PNG's header with its size but not its pixels, so the damage shows only
    // on decoding: the resource below can still be added and throws when drawn.
    const std::string damaged = bytes.substr(0, 40);
    auto& whole = stage().add<Image>(Picture::fromBytes("whole", bytes));
    stage().add<Image>(Picture::fromBytes("damaged", damaged));
    EXPECT_THAT(shoot().at({5, 5}), looksLike(kRed));

    whole.removeSelf();
    runFrames();
    shoot();
    shoot();
    EXPECT_EQ(display().textureBytes(), 0U);

    ASSERT_TRUE(replaceFile(resource("damaged.png"), damaged));
    stage().add<Image>("damaged.png");
    EXPECT_THROW(shoot(), Error);
}

using ResizedWindowTest = DisplayFixture;

TEST_F(ResizedWindowTest, ScalesTheScreenBetweenBars) {
    addRect(stage(), kEverywhere, kRed);
    addRect(stage(), {0, 0, 10, 10}, kGreen);
    OffscreenRenderer window(display(), {568, 400});

    const Snapshot shot = window.capture();
    // The 568 x 320 screen fits at scale 1 and leaves 80 rows, 40 above and 40 below. Content x =
    // 0 lies at pixel 44, so window point (54, 60) is (10, 20).
    EXPECT_THAT(shot.pixel(100, 39), looksLike(kBlack));
    EXPECT_THAT(shot.pixel(100, 40), looksLike(kRed));
    EXPECT_THAT(shot.pixel(44, 40), looksLike(kGreen));
    EXPECT_THAT(shot.pixel(100, 360), looksLike(kBlack));
    EXPECT_EQ(window.renderer().windowToContent({54, 60}), (Vec2{10, 20}));
}

} // namespace
} // namespace test
