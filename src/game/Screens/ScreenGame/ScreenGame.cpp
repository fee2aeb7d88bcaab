/*
 * Plays the scene of a run: it builds the HUD and the game, listens while the run lasts and turns
 * its end into a change of scene. Creation loads the sounds and starts the physics before the game
 * is added. Entering opens the subscriptions and leaving closes them, so what one adds the other
 * has to undo. The result of a run and the wish to leave arrive as notifications, which lead to
 * game over or to home.
 */
#include "game/Screens/ScreenGame/ScreenGame.hpp"

#include "engine/Engine.hpp"
#include "engine/device/Analytics.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Screens/ScreenGame/Game.hpp"
#include "game/Screens/ScreenGame/Hud.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "game/Screens/ScreenGameOver/GameOverParams.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/ads/ZelAds/ZelAds.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/media/ZelScreenDimensions.hpp"
#include "zellibrary/storage/ZelCredits.hpp"

#include <memory>
#include <utility>

namespace game {
namespace {

constexpr Milliseconds kGameOverFade = 500ms;
constexpr Milliseconds kHomeCrossFade = 250ms;

} // namespace

ScreenGame::ScreenGame(const Services& services)
    : services_(services), highscores_(services.library.settings(), services.library.gameNetwork()),
      backKey_(services.engine.events()) {
    services.library.audio().loadSoundGroup(kGeneralSoundGroup);
}

void ScreenGame::onCreate(engine::Group& view, const engine::SceneParams* /*params*/) {
    zel::ZelLibrary& library = services_.library;
    // The one that home asked for may still be on its way.
    library.ads().ignorePendingInterstitial();
    library.audio().loadSoundGroup(kGameSoundGroup);
    auto configuration = GameConfiguration::create(library, services_.engine.analytics());
    // The HUD needs the configuration first, because the game then takes it over by move.
    hud_ = view.add<Hud>(services_, configuration);
    services_.world.start();
    game_ = view.add<Game>(services_.world, services_.style, library.notifications(), highscores_,
                           std::move(configuration));
    // The game was added after the HUD and would otherwise be drawn over it.
    hud_->toFront();
    // The first obstacle comes seconds into the run, when a late frame would be felt.
    services_.sprites.enemy.preload(view);
}

void ScreenGame::onEnter(const engine::SceneParams* /*params*/) {
    services_.engine.analytics().logEvent("startGame");
    showBanner();
    pauseWhenSuspended();
    backKey_.start();
    zel::ZelNotification& notifications = services_.library.notifications();
    gameOverObserver_ = notifications.registerObserver(
        gameOverNotification, [this](const RunResult& result) { goToGameOver(result); });
    exitObserver_ = notifications.registerObserver(exitGameNotification, [this] { goHome(); });
}

// The order matters: the sources of events are closed first, then the run is ended, and the timers
// go last because ending the run may start one.
void ScreenGame::onExit() {
    if (zel::ZelAds& ads = services_.library.ads(); !ads.hasNoAdsCredits()) {
        ads.hideBanner();
    }
    applicationListener_.cancel();
    backKey_.stop();
    gameOverObserver_.cancel();
    exitObserver_.cancel();

    // The game-over observer is already cancelled, so ending the run here cannot start another
    // change of scene.
    game_->finish();
    game_->removeBoss();
    // Among them the game over that `finish` may just have scheduled.
    services_.library.timers().cancelAll();
    game_->removeEventListeners();
    hud_->removeEventListeners();
}

void ScreenGame::onOverlayBegan(std::string_view overlayName) {
    if (overlayName == pauseSceneName) {
        // While the pause overlay is open, a suspension must not ask the HUD to pause again.
        // `onOverlayEnded` brings the listener back; other overlays leave it alone.
        applicationListener_.cancel();
    }
}

void ScreenGame::onOverlayEnded(std::string_view overlayName) {
    if (overlayName == pauseSceneName) {
        pauseWhenSuspended();
    }
}

// The test for credits is the one that `World::bannerLift` makes, so the ground is raised just for
// players who get a banner. Keep the two alike.
void ScreenGame::showBanner() {
    if (zel::ZelAds& ads = services_.library.ads(); !ads.hasNoAdsCredits()) {
        const zel::ZelScreenDimensions& screen = services_.library.screen();
        ads.setBannerAnchorPoint(zel::ZelAds::bottomRight);
        ads.setBannerPosition(screen.screenRight, screen.screenBottom);
        ads.showBanner();
    }
}

void ScreenGame::pauseWhenSuspended() {
    applicationListener_ = services_.engine.events().listen<engine::SystemEvent>(
        [this](const engine::SystemEvent& event) {
            if (event.isSuspendOrExit()) {
                hud_->pauseGame();
            }
        });
}

void ScreenGame::goToGameOver(const RunResult& result) {
    // The coins are paid here, before the scene changes. Game over merely shows and logs them, and
    // crediting them there as well would pay twice.
    services_.library.credits().addCredits(kCreditCoins, result.coins);
    // The parameters hold a copy of the result, which thus outlives the notification that passed
    // it by reference.
    services_.engine.scenes().gotoScene(gameOverSceneName,
                                        {.effect = engine::Effect::Fade,
                                         .time = kGameOverFade,
                                         .params = std::make_shared<GameOverParams>(result)});
}

void ScreenGame::goHome() {
    services_.engine.scenes().gotoScene(
        homeSceneName, {.effect = engine::Effect::CrossFade, .time = kHomeCrossFade});
}

} // namespace game
