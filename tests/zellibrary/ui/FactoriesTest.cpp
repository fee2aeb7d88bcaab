/*
 * Builds buttons, labels, paragraphs, bitmap texts and full-screen images through the factories
 * and inspects the display objects that result. Further tests cover the choice of launch images
 * and the loading screen that shows them. Screen, device and resource directory come from the
 * fixture's options, which have to be set before the library is first used or be followed by a
 * restart. Several tests address children by position, so they depend on the order in which the
 * widgets stack their parts.
 */
#include "engine/core/Files.hpp"
#include "engine/display/BitmapText.hpp"
#include "engine/display/Rect.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/ui/LaunchImages.hpp"
#include "zellibrary/ui/ZelLoadingScreen.hpp"
#include "zellibrary/ui/factories/ZelUI.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test {
namespace {

using engine::DeviceInfo;
using engine::Group;
using engine::Text;
using engine::Vec2;
using testing::ElementsAre;

const Text& textAt(const engine::DisplayObject& group, int position) {
    return dynamic_cast<const Text&>(dynamic_cast<const Group&>(group).child(position));
}

class FactoriesTest : public LibraryTest {
protected:
    zel::ZelUI& factories() { return library().uiFactories(); }

    /// 40 x 20, centred on (100, 100).
    zel::Button& addButton(zel::Button::Options look) {
        // Both images are centred on the origin and the button is moved to (100, 100), so it
        // covers 80 to 120 across and 90 to 110 down.
        const auto box = engine::Bounds::fromCenter({}, {40, 20});
        look.defaultSrc = stage().add<engine::Rect>(box);
        look.overSrc = stage().add<engine::Rect>(box);
        look.x = look.y = 100;
        return factories().newButton(stage(), std::move(look));
    }

    static bool showsOverImage(const zel::Button& button) {
        // The default image is child 1 and the over image child 2; exactly one of them may be
        // visible at a time.
        EXPECT_NE(button.child(1).isVisible(), button.child(2).isVisible());
        return button.child(2).isVisible();
    }

    /// Swaps the resources for copies of one 44 x 44 picture under these names, and the fonts.
    void useResources(const std::vector<std::string>& pictures) {
        // The option now names the temporary directory, and the former path is kept as the source
        // of the copies. The fonts are linked because texts still need them. This has to happen
        // before the engine starts, and the names must differ, since copying onto an existing file
        // fails.
        const auto baked = std::exchange(options.directories.resources, resources.path());
        std::filesystem::create_directory_symlink(baked / "fonts", resources.path() / "fonts");
        for (const std::string& name : pictures) {
            std::filesystem::create_directories((resources.path() / name).parent_path());
            std::filesystem::copy(baked / "zellibrary/ZelAssets/ZelClose_button.png",
                                  resources.path() / name);
        }
    }

    TempDirectory resources;
};

TEST_F(FactoriesTest, AButtonActsOnlyOnAReleaseInside) {
    int releases = 0;
    zel::Button& button = addButton({.onRelease = [&](const auto&) { return ++releases > 0; }});
    touchDown({100, 100});
    EXPECT_TRUE(showsOverImage(button) && button.isFocus());
    // One unit beyond the right edge at 120 already counts as outside: the button shows its
    // default image again, and a release there does nothing.
    touchMove({121, 100});
    EXPECT_FALSE(showsOverImage(button));
    touchUp({121, 100});
    // A finger that went down elsewhere does not press the button by sliding onto it.
    drag({10, 10}, {100, 100}, 2);
    EXPECT_EQ(releases, 0);

    // The corner at (120, 110) still belongs to the button.
    drag({100, 100}, {120, 110}, 2);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(showsOverImage(button) || button.isFocus());

    touchDown({100, 100});
    // Deactivating ends the press under way, so neither its release nor a later tap is counted.
    button.setActive(false);
    touchUp({100, 100});
    tap({100, 100});
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(showsOverImage(button));
}

TEST_F(FactoriesTest, ASelectedButtonSwapsItsImages) {
    zel::Button& button = addButton({});
    button.setSelected(true);
    EXPECT_TRUE(showsOverImage(button));
    touchDown({100, 100});
    // Selection swaps the roles of the two images: at rest the over image shows, and while pressed
    // the default one.
    EXPECT_FALSE(showsOverImage(button));
    touchUp({100, 100});
    EXPECT_TRUE(showsOverImage(button));
}

TEST_F(FactoriesTest, OnEventReplacesTheOtherHandlersAndDecidesWhatIsHandled) {
    std::vector<std::string> heard;
    const auto unwanted = [&](const auto&) { return heard.emplace_back("other").empty(); };
    const auto onEvent = [&](const zel::Button::Event& event) {
        heard.push_back(fmt::format("{} {} {}", event.id, event.x, event.y));
        return event.phase == zel::Button::Event::Phase::Press;
    };
    addButton({.onPress = unwanted, .onRelease = unwanted, .onEvent = onEvent, .id = "ok"});
    const auto unhandled =
        engine().events().listen<engine::TouchEvent>([&] { heard.emplace_back("unhandled"); });
    touchDown({85, 95});
    touchUp({110, 100});
    // Positions are measured from the top left corner of the button at (80, 90), so (85, 95)
    // arrives as 5 5. The handler returns true for the press alone, which is why the release goes
    // on to the global listeners.
    EXPECT_THAT(heard, ElementsAre("ok 5 5", "ok 30 10", "unhandled"));
}

TEST_F(FactoriesTest, AnEmbossedLabelIsRebuiltAndSharpOnADenseScreen) {
    zel::Button& button =
        addButton({.text = "Old", .textColor = engine::kBlack, .offsetX = 4, .emboss = true});
    button.setText("New");
    // The label is looked up after setText, which builds it anew. It follows the two images as
    // child 3 and holds a light copy, a dark copy and the text itself, from back to front.
    const auto& label = dynamic_cast<Group&>(button.child(3));
    ASSERT_EQ(label.numChildren(), 3);
    EXPECT_EQ(textAt(label, 1).fillColor(), (engine::Color{255, 255, 255, 140}));
    EXPECT_EQ(textAt(label, 1).position(), (Vec2{5.5, 1.5}));
    EXPECT_EQ(textAt(label, 2).fillColor(), (engine::Color{0, 0, 0, 20}));
    EXPECT_EQ(textAt(label, 3).text(), "New");
    // On a screen with two pixels per unit the text is set at twice its size and scaled by half,
    // which keeps it sharp at an apparent size of 20.
    EXPECT_EQ(textAt(label, 3).fontSize(), 40);
    EXPECT_EQ(textAt(label, 3).xScale(), 0.5);
}

TEST_F(FactoriesTest, BitmapTextsTakeTheSpacingOfTheirFontAndScreen) {
    useResources({"page.png"});
    for (const char* font : {"listed.fnt", "plain.fnt"}) {
        ASSERT_TRUE(engine::replaceFile(resources.path() / font, R"(common lineHeight=10 scaleW=44
page id=0 file="page.png"
char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0)"));
    }
    // The first two numbers are the extra advance per character and the width of a space at one
    // pixel per unit, the last two the same on a dense screen. The font files describe just the
    // digit 1, so the width of a space has to come from here.
    config.configBitmapFont = {{"listed", {1, 3, 4, 12}}};
    const auto listedWidth = [&] {
        return factories()
            .createBitmapText(stage(), {.fontName = "listed", .text = "1 1"})
            .contentWidth();
    };
    // Two digits of 10, two extra advances of 4 and a space of 12 make 40 pixels, which are 20
    // units on the dense screen.
    EXPECT_EQ(listedWidth(), (20 + 2 * 4 + 12) / 2);

    zel::Button& button =
        addButton({.text = "1", .font = "plain", .isBitmapFont = true, .fontScale = 3});
    button.setText("1 1");
    // A font that is not listed gets 2 per character and 10 for a space on this screen: 34 pixels
    // are 17 units, and the font scale makes them 51.
    EXPECT_EQ(button.getBitmapText()->contentWidth(), 3 * (20 + 2 * 2 + 10) / 2);

    options.pixels = {480, 320};
    restart();
    EXPECT_EQ(listedWidth(), 20 + 2 * 1 + 3);
}

TEST_F(FactoriesTest, ALabelIsPlacedAgainWhenItsTextChanges) {
    auto& label = factories().newLabel(stage(), {.bounds = engine::Bounds{10, 20, 210, 60},
                                                 .text = "a",
                                                 .align = engine::TextAlign::Right,
                                                 .shadow = true,
                                                 .shadowOffSetY = -1});
    label.setText("longer");
    label.setTextColor({0, 0, 0});
    // The width is read after the change, so the right edge fits 210 only if the label has placed
    // its text again.
    const double x = 210 - textAt(label, 2).width();
    EXPECT_EQ(textAt(label, 2).position(), (Vec2{x, 20}));
    EXPECT_EQ(textAt(label, 1).position(), (Vec2{x, 19}));
    EXPECT_EQ(textAt(label, 2).fillColor(), engine::kBlack);
    // A new text colour leaves the shadow, child 1, as it was.
    EXPECT_EQ(textAt(label, 1).fillColor(), (engine::Color{0, 0, 0, 128}));
    EXPECT_EQ(factories().newLabel(stage(), {.text = "no box"}).numChildren(), 0);

    auto& centred =
        factories().newLabel(stage(), {.bounds = engine::Bounds{10, 20, 210, 60}, .text = "a"});
    EXPECT_EQ(textAt(centred, 1).x(), 110);
}

TEST_F(FactoriesTest, AParagraphBreaksByCountingBytes) {
    const auto lines = [&](std::string_view text, std::size_t length) {
        const auto& paragraph = factories().newParagraph(stage(), text, length, 10);
        std::string joined;
        for (int line = 1; line <= paragraph.numChildren(); ++line) {
            joined += textAt(paragraph, line).text() + "|";
            EXPECT_EQ(paragraph.child(line).contentBounds().left, 0);
            EXPECT_EQ(paragraph.child(line).y(), 10 * line);
        }
        return joined;
    };
    // A line keeps the space after its last word, but this space does not count: "aaa bbb" needs
    // 7, so a length of 6 breaks it. Spaces at the start of a line are dropped, those between
    // words stay, and a newline always breaks. A word that is too long is not split; it moves on
    // and leaves an empty line before it.
    EXPECT_EQ(lines("aaa bbb ccc", 6), "aaa |bbb |ccc |");
    EXPECT_EQ(lines("aaa bbb ccc", 7), "aaa bbb |ccc |");
    EXPECT_EQ(lines(" a  b \n c", 20), "a  b |c |");
    EXPECT_EQ(lines("overlong", 3), "|overlong |");
}

TEST_F(FactoriesTest, AFullScreenImageIsChosenByDevice) {
    useResources({"bg.png", "bg_960x540.png", "bg_1024x768.png"});
    // The factor comes from the size in the file name, not from the picture, which is 44 units
    // wide in each case. The larger of the two ratios wins, so that the screen is covered: 320 /
    // 540 is more than 480 / 960, and 480 / 1024 = 0.46875 is more than 320 / 768.
    for (const auto& [device, file, width] : {
             std::tuple{DeviceInfo::iphone(), "bg.png", 480.0},
             std::tuple{DeviceInfo::android(), "bg_960x540.png", 44 * 320.0 / 540},
             std::tuple{DeviceInfo::ipad(), "bg_1024x768.png", 44 * 0.46875},
         }) {
        options.device = device;
        const auto& image = factories().newImageAllRect(stage(), "bg.png", {480, 320});
        EXPECT_EQ(image.file(), file);
        EXPECT_NEAR(image.contentWidth(), width, 1e-9);
        EXPECT_EQ(image.position(), (Vec2{240, 160}));
        restart();
    }
}

TEST(LaunchImages, SuitTheDeviceAndItsScreen) {
    const auto images = [](const DeviceInfo& device, engine::Size pixels) {
        const bool isWide = pixels.width > pixels.height;
        const engine::Screen screen(
            {.content = isWide ? engine::Size{480, 320} : engine::Size{320, 480}}, pixels);
        std::string list;
        for (const auto& image : zel::launchImagesFor(zel::Platform(device), screen)) {
            list += fmt::format("{} {} {};", image.file, image.size.height, image.rotation);
        }
        return list;
    };
    // The images are listed in order of preference. On a wide iPhone screen the upright picture is
    // turned by -90 degrees, while the iPad has one for landscape: 640 x 480 pixels at 4/3 pixels
    // per unit make it 360 high.
    EXPECT_EQ(images(DeviceInfo::iphone(), {480, 320}), "Default~iphone.png 480 -90;");
    EXPECT_EQ(images(DeviceInfo::iphone(), {960, 640}), "Default@2x~iphone.png 480 -90;");
    EXPECT_EQ(images(DeviceInfo::ipad(), {640, 480}), "Default-Landscape~ipad.png 360 0;");
    EXPECT_EQ(images(DeviceInfo::iphone(), {640, 1136}),
              "Default-568h@2x.png 568 0;Default@2x~iphone.png 480 0;");
    EXPECT_EQ(images(DeviceInfo::android(), {640, 1136}),
              "Default.png 480 0;Default~iphone.png 480 0;");
    EXPECT_EQ(images(DeviceInfo::ipad(), {480, 640}),
              "Default-Portrait~ipad.png 480 0;Default~ipad.png 480 0;Default~iphone.png 480 0;");
}

TEST_F(FactoriesTest, TheLoadingScreenFallsBackLoadsAheadAndKeepsItsTime) {
    struct EmptyScene : engine::Scene {
        void onCreate(Group& /*view*/, const engine::SceneParams* /*params*/) override {}
    };
    useResources({"assets/Launch/Default@2x~iphone.png"});
    options.device = DeviceInfo::iphone();
    options.display.content = {320, 480};
    options.pixels = {640, 1136};
    int loads = 0;
    engine().modules().define("target", [&] {
        ++loads;
        return std::make_shared<EmptyScene>();
    });

    // The second call takes over from the first: there is one screen and one load, and the 60
    // frames below are its 2 s, not the 1 s asked for before.
    library().loadingScreen().gotoSceneWithLoading("target", {.loadTime = 1s});
    library().loadingScreen().gotoSceneWithLoading("target", {.loadTime = 2s});
    ASSERT_EQ(stage().numChildren(), 1);
    const engine::Ref screen = dynamic_cast<Group&>(stage().child(1));
    // The taller launch image preferred for 640 x 1136 pixels is not among the resources, so the
    // next in the list is used at 320 x 480.
    EXPECT_EQ(screen->child(1).contentBounds(), (engine::Bounds{0, 0, 320, 480}));
    // The scene is loaded at once, while the loading screen is still up, and becomes current only
    // when the time is over.
    EXPECT_EQ(loads, 1);
    runFrames(59);
    EXPECT_EQ(engine().scenes().currentSceneName(), std::nullopt);
    runFrames();
    EXPECT_EQ(engine().scenes().currentSceneName(), "target");
    EXPECT_FALSE(screen);
}

} // namespace
} // namespace test
