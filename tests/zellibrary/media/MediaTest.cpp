/*
 * Checks the artwork, text, debug overlay, platform flags and audio against a running engine.
 * Options and configuration are changed before library() is first called, because the library is
 * built from them at that moment. restart() begins anew with the same options, which lets a test
 * try another setting or see what was stored. Objects obtained from the library belong to the run
 * before the restart and are not used after it.
 */
#include "engine/device/Device.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/media/AutoAlignText.hpp"
#include "zellibrary/media/ZelDevices.hpp"
#include "zellibrary/ui/ZelDebug.hpp"

#include <memory>
#include <stdexcept>

namespace zel {
namespace {

using engine::Size;
using testing::ElementsAre;
using testing::HasSubstr;

using ArtTest = test::LibraryTest;

TEST_F(ArtTest, EveryVariantOfTheArtShowsAtTheSameSize) {
    std::vector<Size> sizes;
    for (const auto& [pixels, suffix] : std::vector<std::pair<Size, std::string>>{
             {{568, 320}, ""}, {{1136, 640}, "-ipad"}, {{2272, 1280}, "-ipadhd"}}) {
        // The three screens share one shape at 1, 2 and 4 times the pixels, so the content
        // coordinates must come out alike.
        options.pixels = pixels;
        const ZelUtil& art = library().art();
        const Sheet sheet = generalSheet();
        EXPECT_EQ(art.imageSuffix(), suffix);
        // The content is 480 wide and the screen shows 568, which leaves 44 on either side.
        EXPECT_EQ(library().screen().bounds(), (engine::Bounds{-44, 0, 524, 320}));
        EXPECT_EQ(art.bgImageFromImageName(stage(), "assets/General/bg.jpg").contentBounds(),
                  (engine::Bounds{-44, -53, 524, 373}));

        const auto& sprite =
            art.newSprite(stage(), sheet, {{.name = "a", .frames = {sheet.frameIndex("star")}}});
        EXPECT_EQ(sprite.xScale(), 1);
        sizes.push_back(sprite.contentBounds().size());
        sizes.push_back(art.addFrame(stage(), sheet, "star").size());
        restart();
    }
    // The sizes of the sprite and of the plain frame are in one list, so they must agree with each
    // other as well as between variants.
    EXPECT_THAT(sizes, testing::Each(sizes.front()));
}

TEST_F(ArtTest, FramesThatASheetLacksAreLeftOutOrRefused) {
    const Sheet sheet = generalSheet();
    const int first = sheet.frameIndex("coin01");
    // Counting down from 5 to 1 by 2 asks for coin05, coin03 and coin01. The sheet has no coin05,
    // which is skipped without an error, and the rest keep the order of the count.
    EXPECT_THAT(frameIndexesFromImageSheetByFormat(*sheet.sheetInfo, "coin%02d", 5, 1, -2),
                ElementsAre(first + 2, first));
    // imageFromImageSheet answers an unknown frame with null, whereas addFrame throws, so callers
    // of the first must check.
    EXPECT_EQ(library().art().imageFromImageSheet(stage(), sheet, "bobcat01"), nullptr);
    EXPECT_EQ(library().art().imageFromImageSheet(stage(), sheet, 999), nullptr);
    EXPECT_THROW(library().art().addFrame(stage(), sheet, "bobcat01"), engine::Error);
}

TEST_F(ArtTest, ASheetThatCannotBeMadeStopsWithTheLibrarysWords) {
    const ZelUtil& art = library().art();
    EXPECT_THAT([&] { art.newImageSheet("assets/General/general.png", "assets.General.nothing"); },
                test::throwsError("ERROR : ZelUtil : newImageSheet - sheetInfo could not be created"
                                  "\nmodule 'assets.General.nothing' not found"));
    // A game's own catalogue module, here one for every variant, may fail in a way of its own.
    const auto tear = []() -> std::shared_ptr<engine::Module> {
        // This is no engine error, yet it must come out in the same form, with its own text on the
        // second line.
        throw std::out_of_range("the catalogue is torn");
    };
    library().loader().oldRequire().define("assets.General.torn", tear);
    EXPECT_THAT([&] { art.newImageSheet("assets/General/general.png", "assets.General.torn"); },
                test::throwsError("ERROR : ZelUtil : newImageSheet - sheetInfo could not be created"
                                  "\nthe catalogue is torn"));
    EXPECT_THAT(
        [&] { art.newImageSheet("assets/General/nothing.png", "assets.General.general"); },
        test::throwsError("ERROR : ZelUtil : newImageSheet - imageSheet could not be created"
                          "\nassets/General/nothing.png"));
}

TEST_F(ArtTest, ShapeSetsAreScaledIndependently) {
    const auto game = library().loader().load<ShapeCatalogue>("assets.ScreenGame.Game-shapes");
    const auto radiusAt = [&](double scale) {
        return std::get<engine::Circle>(game->physicsData(scale).get("normal_andando01")[0].shape)
            .radius;
    };
    // The small scale is asked for first: were it applied to the stored shapes, the second radius
    // would not be exactly four times as large.
    EXPECT_DOUBLE_EQ(radiusAt(0.25), 26.50125);
    EXPECT_DOUBLE_EQ(radiusAt(1), 106.005);

    const ShapeSet enemies =
        library().loader().load<ShapeCatalogue>("assets.ScreenGame.Enemy-shapes")->physicsData();
    EXPECT_EQ(enemies.getFixtureId("teia", 4), "teia");
    EXPECT_THROW(enemies.getFixtureId("teia", 5), engine::Error);
    EXPECT_THROW(enemies.get("banana"), engine::Error);
}

TEST_F(ArtTest, ASpriteRemovesItselfAtTheChosenPhase) {
    // The reference turns false once the sprite is gone, so it can be asked after the removal,
    // when a plain reference would dangle.
    engine::Ref<engine::Sprite> sprite = library().art().newSprite(
        stage(), generalSheet(), {{.name = "spin", .frames = {1, 2, 3}, .time = 300ms}});
    int events = 0;
    addSelfRemoveToSprite(*sprite, engine::SpriteEvent::Phase::Loop, [&] { ++events; });
    sprite->play();
    runFor(250ms);
    EXPECT_TRUE(sprite);
    runFor(100ms);
    EXPECT_FALSE(sprite);
    // The callback is told of earlier phases too, not just of the loop that removes the sprite.
    EXPECT_GE(events, 3);
}

TEST_F(ArtTest, AnAutoAlignTextKeepsItsAnchoredEdge) {
    auto& text = stage().add<AutoAlignText>("1");
    text.setReferencePoint(engine::ReferencePoint::CenterRight);
    text.setX(100);
    text.setText("1000000");
    EXPECT_NEAR(text.contentBounds().right, 100, 1e-9);
    // The text must really have grown, otherwise a right edge that stayed at 100 would prove
    // nothing.
    EXPECT_GT(text.contentWidth(), 50);
}

TEST_F(ArtTest, TheDebugOverlayIsShownOnceAndMeasuresTheFrames) {
    library().debug().showFPS(ZelDebug::Position::Bottom, ZelDebug::Position::Left);
    const int objects = stage().numChildren();
    // The second call asks for other positions but neither adds an overlay nor moves the first,
    // which stays in the lower left corner.
    library().debug().showFPS();
    runFrames(6);

    ASSERT_EQ(stage().numChildren(), objects);
    const auto& overlay = dynamic_cast<engine::Group&>(stage().child(objects));
    EXPECT_EQ(overlay.child(1).contentBounds(), (engine::Bounds{-44, 275, 61, 320}));
    EXPECT_EQ(dynamic_cast<engine::Text&>(overlay.child(3)).text(), "FPS: 30 (min: 30)");
}

TEST(ZelDevices, FlagsFollowTheNameInLowerCaseAndOnlyAnExactIPad) {
    const auto platformOf = [](const char* name, const char* model) {
        return Platform({.platformName = name, .model = model});
    };
    const Platform tablet = platformOf("iPhone OS", "iPad");
    EXPECT_EQ(tablet.name, "iphone os");
    EXPECT_TRUE(tablet.ios && tablet.iPad && !tablet.android);
    // The model must match exactly, while the platform flags come from the lower-case name, so
    // "WIN" counts as well.
    EXPECT_FALSE(platformOf("iPhone OS", "iPad mini").iPad);
    EXPECT_TRUE(platformOf("Android", "").android);
    EXPECT_TRUE(platformOf("Mac OS X", "").mac);
    EXPECT_TRUE(platformOf("WIN", "").win);
    const Platform other = platformOf("Linux", "");
    EXPECT_FALSE(other.android || other.ios || other.win || other.mac);
}

class AudioTest : public test::LibraryTest {
protected:
    AudioTest() {
        // This is set in the constructor, before a test can build the library. The music loops
        // without end and fades for 500 ms; the wind is a plain effect in a group.
        config.configZelAudio->sounds = {
            {"music",
             {.file = "assets/Sounds/bgm_game.mp3",
              .isBackground = true,
              .loops = -1,
              .fadeout = 500ms}},
            {"wind", {.file = "assets/Sounds/wind.mp3", .groups = {"weather"}}},
        };
    }

    ZelAudio& audio() { return library().audio(); }
    bool isBusy(std::optional<engine::Channel> channel) {
        // value() throws when nothing was played, so a refused sound cannot pass for one that has
        // fallen silent.
        return engine().audio().soundOn(channel.value()) != nullptr;
    }
};

TEST_F(AudioTest, SwitchesSilenceTheirOwnKindAndAreRemembered) {
    const auto music = audio().playSound("music");
    const auto wind = audio().playSound("wind");
    audio().setEnableSfx(false);
    EXPECT_FALSE(isBusy(wind));
    EXPECT_EQ(audio().playSound("wind"), std::nullopt);
    EXPECT_TRUE(isBusy(music));

    audio().setEnableBgm(false);
    // Effects stop at once, but the music takes its 500 ms to fade: still busy after 400, free
    // after 600.
    runFor(400ms);
    EXPECT_TRUE(isBusy(music)) << "it should be fading";
    runFor(200ms);
    EXPECT_FALSE(isBusy(music));

    // The two switches are left in different positions, so the restart shows that each is stored
    // by itself.
    audio().setEnableSfx(true);
    restart();
    EXPECT_FALSE(audio().getEnableBgm());
    EXPECT_TRUE(audio().getEnableSfx());
}

TEST_F(AudioTest, GroupsPauseAndStopTheirTitlesOnEveryChannel) {
    audio().loadSoundGroup("weather");
    EXPECT_FALSE(audio().soundIsLoaded("music"));
    bool completed = false;
    const auto wind = audio().playSound("wind", 1, 1, [&] { completed = true; });
    audio().playSound("wind");
    audio().pauseGroup("weather");
    // Ten seconds are longer than the sound lasts: it survives them while paused and completes in
    // the same time once resumed.
    runFor(10s);
    EXPECT_TRUE(isBusy(wind));
    audio().resumeGroup("weather");
    runFor(10s);
    EXPECT_TRUE(completed);

    audio().playSound("wind");
    audio().playSound("wind");
    // The count is of channels, not titles: the one wind sound plays on two. Disposing also
    // unloads it.
    EXPECT_EQ(audio().stopAll(ZelAudio::Dispose::Yes), 2);
    EXPECT_FALSE(audio().soundIsLoaded("wind"));
}

TEST_F(AudioTest, MistakesAreReported) {
    audio().playSound("thunder");
    audio().playSound("music");
    // A failed play gives kNoChannel, unlike the nullopt of a sound that is switched off.
    EXPECT_EQ(audio().playSound("music"), engine::kNoChannel);
    const std::string console = takeConsole();
    EXPECT_THAT(console, HasSubstr("playSound - sound not found for title 'thunder'!"));
    EXPECT_THAT(console, HasSubstr("was not loaded (will load sound title: 'music')!"));
    EXPECT_THAT(console, HasSubstr("WARNING: ZelAudio : playSound - Failed on "));
    EXPECT_THAT([&] { audio().loadSound("thunder"); },
                test::throwsError("ERROR : ZelAudio : loadSound - sound.file not found!"));

    restart();
    // The configuration has to go after the restart and before library() is called, which is where
    // its absence is noticed.
    config.configZelAudio.reset();
    EXPECT_THAT([&] { library(); },
                test::throwsError("ERROR : ZelAudio - configZelAudio not found!"));
}

TEST_F(AudioTest, OnIosItGivesWayToOtherAudioWithoutStoringThat) {
    options.device = engine::DeviceInfo::iphone();
    options.device.isOtherAudioPlaying = true;
    EXPECT_FALSE(audio().getEnableBgm() || audio().getEnableSfx());
    EXPECT_TRUE(engine().audio().isAmbientMixMode());

    restart();
    // Other audio is still playing in this run. Both switches read true again, so the silence of
    // the first run was not saved as the player's choice.
    config.configZelAudio->disableMixMode = true;
    EXPECT_TRUE(audio().getEnableBgm() && audio().getEnableSfx());
}

} // namespace
} // namespace zel
