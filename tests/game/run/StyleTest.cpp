/*
 * Checks the pieces that Style builds for the screens: buttons, titles, the coin plate, borders,
 * parallax layers, the logo and character sprites. Each test adds a piece to the stage and
 * compares its bounds with the screen's, or taps it and advances frames. No run is started, so the
 * frames are advanced without RunTest's clearing of the course.
 */
#include "RunTest.hpp"

namespace test {
namespace {

using namespace game;
using engine::Bounds;
using engine::Vec2;

class StyleTest : public RunTest {
protected:
    const Style& style() { return services().style; }
    Bounds screen() { return library().screen().bounds(); }
};

TEST_F(StyleTest, AToggleShowsAndPressesOnlyTheButtonOfItsState) {
    std::string pressed;
    const auto button = [&](const std::string& id) {
        return ButtonOptions{.id = id,
                             .onRelease = [&](const auto& event) { pressed += event.target.id(); }};
    };
    auto& toggle = style().addToggleButton(
        stage(), {.onButton = button("on "), .offButton = button("off "), .isOn = false, .x = 10});
    // The offset of 10 puts the toggle at 250, right of the middle at 240. Both taps hit the same
    // spot, so the state alone decides which button answers.
    tap({250, 160});
    toggle.setIsOn(true);
    tap({250, 160});
    EXPECT_EQ(pressed, "off on ");
}

TEST_F(StyleTest, TitleAndCoinsHangFromTheTopAndALongBalanceStaysOnItsPlate) {
    const Bounds title = style().addScreenTitle(stage(), {}).contentBounds();
    EXPECT_EQ((Vec2{title.center().x, title.top}), (Vec2{240, 0}));

    auto& holder = style().addCoinsHolder(stage(), {.value = 250});
    const double coinRight = all<engine::Sprite>(&holder).at(0)->contentBounds().right;
    const engine::Text& number = *all<engine::Text>(&holder).at(0);
    // The number keeps its distance of 3 from the coin and the holder still ends at the screen's
    // edge, so nine digits have to make it grow to the left.
    for (const std::int64_t value : {7, 123'456'789}) {
        holder.setValue(value);
        EXPECT_EQ(number.text(), std::to_string(value));
        EXPECT_NEAR(number.contentBounds().left, coinRight + 3, 0.001);
        EXPECT_NEAR(holder.contentBounds().right, screen().right, 0.001);
    }
}

TEST_F(StyleTest, ABorderPutsEachPieceOnItsSideOfTheBox) {
    // The tiling starts 60 to the left, yet the finished edge must neither stick out there nor
    // leave a gap on the right.
    const BorderPiece tiled{.imageName = "border_top",
                            .tiled = zel::Tiling{.tileOffsetX = -60, .width = 568}};
    const auto& edge = style().addBorder(stage(), {.topBorder = tiled});
    EXPECT_NEAR(edge.contentBounds().left, screen().left, 0.001);
    EXPECT_NEAR(edge.contentBounds().right, screen().right, 0.001);
    EXPECT_NEAR(edge.contentBounds().top, screen().top, 0.001);

    const auto& corner =
        style().addBorder(stage(), {.bottomRightCorner = BorderPiece{"corner_botright"}});
    EXPECT_EQ(corner.contentBounds().right, screen().right);
    EXPECT_EQ(corner.contentBounds().bottom, screen().bottom);

    // -1000 + 100 is -900, so no part of this tiling would reach the box, and it is refused.
    const BorderPiece stalled{.imageName = "star",
                              .tiled = zel::Tiling{.tileOffsetX = -1000, .width = 100}};
    EXPECT_THAT(
        [&] { style().addBorder(stage(), {.topBorder = stalled}); },
        throwsError("ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative"));
}

TEST_F(StyleTest, ParallaxLayersStackDownwardsAndMoveOnlyWhileStarted) {
    auto& backdrop = style().addParallaxGroup(
        stage(), {.layers = {{.images = {style().forestTile()}, .velocity = 2},
                             {.images = {style().forestTile()}, .velocity = 1}}});
    EXPECT_EQ(&backdrop.child(1), backdrop.images()[1]);
    const engine::DisplayObject& tile = backdrop.images()[0]->child(1);
    runFrames(5);
    EXPECT_EQ(tile.contentBounds(), screen());
    backdrop.start();
    // A second start must not double the speed. Five frames at velocity 2 move the layer 10 to the
    // left, and the five after the stop add nothing.
    backdrop.start();
    runFrames(5);
    backdrop.stop();
    runFrames(5);
    EXPECT_EQ(tile.contentBounds().left, screen().left - 10);
}

TEST_F(StyleTest, TheLogoComesHomeAndShakesItsParentBackIntoPlace) {
    auto& view = stage().add<engine::Group>();
    Logo& logo = style().addLogo(view);
    const Bounds home = logo.contentBounds();
    // The second round shows that the same logo can be prepared and played again without drifting.
    for (int round = 0; round < 2; ++round) {
        logo.prepareAnimation();
        EXPECT_NEAR(logo.child(1).contentBounds().right, screen().left, 0.001);
        EXPECT_NEAR(logo.child(2).contentBounds().bottom, screen().top, 0.001);
        logo.animate();
        // The parent leaves its place only when the shaking begins; ten frames later it must be
        // back exactly.
        runUntil([&] { return view.position() != Vec2{}; });
        runFrames(10);
        EXPECT_EQ(view.position(), Vec2{});
        EXPECT_NEAR((logo.contentBounds().center() - home.center()).length(), 0, 0.001);
    }
}

TEST_F(StyleTest, OnlyHeroesHaveFacesAndOnlyTheyAndTheBossHaveSprites) {
    const SpriteCharacter& sprites = services().sprites.character;
    EXPECT_EQ(sprites.spriteForName(stage(), "log"), nullptr);
    EXPECT_EQ(sprites.faceSpriteForName(stage(), CharacterNameBobcat), nullptr);
    // The buoy variant has no head of its own and shows the plain hero's.
    EXPECT_EQ(sprites.faceSpriteForName(stage(), CharacterNameNuboBuoy)->frame(),
              style().generalSheet().frameIndex("nubo_head"));
}

} // namespace
} // namespace test
