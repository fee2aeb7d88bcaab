/*
 * Shows the home scene and leads from it to the run, the overlays and the promotions. The view is
 * built once on creation; each entry then puts the figures and the logo back to their start, sets
 * everything moving and subscribes the hero to touches and frames, which `exit` undoes. While the
 * figures run in or out, an invisible cover keeps touches away, so neither run can be interrupted
 * by a button.
 */
#include "game/Screens/ScreenHome/ScreenHome.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Events.hpp"
#include "engine/core/Json.hpp"
#include "engine/display/Rect.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/Character.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "game/Screens/ScreenHome/HomeChase.hpp"
#include "zellibrary/LibraryConfig.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/ads/ZelAds/ZelAds.hpp"
#include "zellibrary/ads/ZelMoreGames.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/online/ZelFB.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

namespace game {
namespace {

/// The middle of the grass, above the screen's bottom edge.
constexpr double kGrassLift = 55;
// The grass passes faster than the forest, which makes the forest look farther away.
constexpr double kGrassVelocity = 2.2;
constexpr double kForestVelocity = 1.8;
constexpr double kOptionsLabelSize = 22;

constexpr std::string_view kLeaveTimer = "goToCharacterSelectionTimer";
// Gives `HomeChase::runOut` its full 1200 ms, so the boss has left the screen when the fade
// begins.
constexpr Milliseconds kLeaveDelay = 1200ms;
constexpr Milliseconds kLeaveTime = 400ms;

} // namespace

ScreenHome::ScreenHome(const Services& services)
    : MenuScene(services), timers_(services.library.timers()) {
    services.library.audio().loadSoundGroup(kGeneralSoundGroup);
}

void ScreenHome::onCreate(engine::Group& view, const engine::SceneParams* /*params*/) {
    // Kept because `enter` listens on the view for touches and `blockTouches` adds its cover to
    // it.
    view_ = view;
    backdrop_ = addBackdrop(view);
    logo_ = services_.style.addLogo(view);
    logo_->prepareAnimation();
    // The chase gives its ground a body, so the physics must be set up before it is added.
    services_.world.start();
    chase_ = view.add<HomeChase>(services_.world);
    addMainButtons(view);
    addPromotionButtons(view);
}

// Needed before every entry and not just the first: `runOut` leaves both figures beyond the right
// edge.
void ScreenHome::onWillEnter(const engine::SceneParams* /*params*/) {
    chase_->waitOffScreen();
    logo_->prepareAnimation();
}

void ScreenHome::enter() {
    services_.engine.scenes().removeOtherScenes();
    // Only the exact value "YES" holds the interstitial back; a setting that is missing or not a
    // string lets it through.
    if (engine::asString(services_.library.settings().read(kFirstPlayKey)) != "YES") {
        services_.library.ads().showInterstitialIfNoCredits("HomeScreen");
    }
    backdrop_->start();
    logo_->animate();
    // The argument is evaluated first, so the cover lies over the view before the figures start,
    // and it goes when the boss arrives.
    chase_->runIn(blockTouches());
    // Paired with the `start` in `exit`; the two have to stay balanced for the scenes that follow.
    services_.captureBackKey.stop();

    Character& hero = chase_->hero();
    // Both handlers hold the hero by reference and must not run once he is gone. They are wrapped
    // by his `guard`, and `exit` cancels the subscriptions.
    touches_ = view_->listen<engine::TouchEvent>(
        hero.guard([&hero](const engine::TouchEvent& touch) { hero.touch(touch); }));
    frames_ = services_.engine.events().listen<engine::FrameEvent>(
        hero.guard([&hero] { hero.update(); }));
    services_.library.audio().playSound(kBGMGame);
}

void ScreenHome::exit() {
    backdrop_->stop();
    logo_->stopTransitions();
    services_.captureBackKey.start();
    touches_.cancel();
    frames_.cancel();
}

void ScreenHome::onBackKey() {
    // Listeners for the exit event get their turn before the device is asked to quit. `ScreenGame`
    // listens for the same kind of event to pause a run.
    services_.engine.events().dispatch(
        engine::SystemEvent{engine::SystemEvent::Type::ApplicationExit});
    services_.engine.device().requestExit();
}

// The offset counts from the screen's centre. With the centre at 160 and the bottom at 320 it is
// 320 - 160 - 55 = 105, which puts the middle of the grass at 265, or 55 above the edge.
ParallaxGroup& ScreenHome::addBackdrop(engine::Group& view) const {
    const Style& style = services_.style;
    const zel::ZelMovingBackground::Frame grass{style.generalSheet(), "plataforma_grama_home"};
    return style.addParallaxGroup(
        view, {.layers = {{.images = {{.image = grass}},
                           .offsetY = screen_.screenBottom - screen_.centerY - kGrassLift,
                           .velocity = kGrassVelocity},
                          {.images = {style.forestTile()}, .velocity = kForestVelocity}}});
}

// Options and shop open as overlays on top of home, whereas Play leaves the scene.
void ScreenHome::addMainButtons(engine::Group& view) {
    const auto options = [this] {
        logEvent("ScreenSettings");
        openOverlay(settingsSceneName);
    };
    const auto shop = [this] {
        logEvent("ScreenShop");
        openOverlay(shopSceneName);
    };
    placeRight(addButton(view,
                         {.id = "btSettings", .label = "Options", .fontSize = kOptionsLabelSize},
                         options),
               2);
    placeRight(addButton(view, {.id = "btShop", .label = "Shop"}, shop), 1);
    placeRight(addButton(view, {.id = "btPlay", .label = "Play"}, [this] { playButtonEvent(); }));
}

void ScreenHome::addPromotionButtons(engine::Group& view) const {
    const auto share = [this] {
        logEvent("facebookHome");
        // This post goes out as configured, unlike the one from game over, which has the score
        // filled in.
        services_.social.postToWall(services_.library.config().configZelFB.shareInfo);
    };
    const auto moreGames = [this] {
        logEvent("moreGames");
        services_.library.moreGames().open();
    };
    const ButtonOptions shareLook{.defaultImage = "bt_facebook_notpressed",
                                  .overImage = "bt_facebook_pressed"};
    const ButtonOptions moreGamesLook{.defaultImage = "bt_moregames_notpressed",
                                      .overImage = "bt_moregames_pressed"};
    placeLeft(addButton(view, shareLook, share), 1);
    placeLeft(addButton(view, moreGamesLook, moreGames));
}

// The cover is laid at once, so a second press cannot start another run or timer. The timer, not
// the boss's arrival, changes the scene; `onDestroy` stops it, since its callback uses this scene.
void ScreenHome::playButtonEvent() {
    chase_->runOut(blockTouches());
    timers_.startTimer(kLeaveTimer, kLeaveDelay, [this] {
        services_.engine.scenes().gotoScene(characterSelectionSceneName,
                                            {.effect = engine::Effect::Fade, .time = kLeaveTime});
    });
}

// The cover lies over what the view holds at the time of the call; children added later would be
// above it. Each call adds a cover of its own, and the function returned removes just that one, so
// a caller that drops it leaves the scene blocked.
std::function<void()> ScreenHome::blockTouches() const {
    auto& cover = view_->add<engine::Rect>(screen_.bounds());
    cover.setVisible(false);
    // The cover is not drawn, so it has to be made touchable explicitly to receive touches.
    cover.setTouchable(true);
    // Returning true marks the touch as handled, which keeps it from the buttons and the view
    // beneath.
    cover.on<engine::TouchEvent>([] { return true; });
    return [cover = engine::Ref<>(cover)] { cover.remove(); };
}

} // namespace game
