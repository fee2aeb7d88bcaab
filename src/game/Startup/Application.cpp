/*
 * Assembles the game in two stages. The constructor builds the library, the services and the
 * sprites, gathers references to them in `services_` and registers a factory for each scene.
 * `onLaunch` then opens the home scene and starts the reminders. Scenes get the shared `services_`
 * by reference, so the application object has to outlive them.
 */
#include "game/Startup/Application.hpp"

#include "engine/device/Device.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Screens/ScreenCharacterSelection/ScreenCharacterSelection.hpp"
#include "game/Screens/ScreenGame/ScreenGame.hpp"
#include "game/Screens/ScreenGameOver/ScreenGameOver.hpp"
#include "game/Screens/ScreenHome/ScreenHome.hpp"
#include "game/Screens/ScreenPause/ScreenPause.hpp"
#include "game/Screens/ScreenSettings/ScreenSettings.hpp"
#include "game/Screens/ScreenShop/ScreenShop.hpp"
#include "game/ZelConfig.hpp"
#include "game/config.hpp"
#include "zellibrary/ui/ZelLoadingScreen.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace game {
namespace {

// Ties a scene name to a factory. Nothing is built here: a `Scene` is made each time the factory
// is called, and it must have a constructor that takes `Services`.
template <class Scene>
void defineScene(const Services& services, std::string_view name) {
    services.engine.modules().define(std::string(name),
                                     [&services] { return std::make_shared<Scene>(services); });
}

} // namespace

// The order of the members carries the dependencies. `library_` comes first because the social and
// notification services read its settings and configuration; `sprites_` precedes `style_` and
// `world_`, which use it; `services_` follows everything it refers to. Moving a declaration in the
// class changes this order, whatever the list here says.
NuboGetaway::NuboGetaway(engine::Engine& engine)
    : library_(engine, zelConfig(engine.deployment())),
      social_(engine.socialNetwork(), engine.http(), engine.dialogs(), engine.console(),
              library_.settings(), library_.config().configZelFB),
      deviceSetUp_(engine.device()), captureBackKey_(engine.events()),
      localNotifications_(engine.localNotifications(), engine.clock(), library_.settings(),
                          library_.config().configZelLocalNotifications),
      sprites_(library_.art()), style_(library_.ui(), library_.buttonKit(), sprites_.coins),
      world_(library_, engine.physics(), sprites_), services_{engine,          library_, social_,
                                                              captureBackKey_, sprites_, style_,
                                                              world_} {
    // Done in the constructor so that the home scene is known by the time `onLaunch` asks for it.
    defineScenes();
    engine.scenes().setPurgeOnSceneChange(true);
}

// Its work is all in the constructor. As a member, it runs at a fixed point of the start-up, after
// `social_` and before `captureBackKey_`.
NuboGetaway::DeviceSetUp::DeviceSetUp(engine::Device& device) {
    device.setStatusBarVisible(false);
    device.setIdleTimerEnabled(false);
}

void NuboGetaway::onLaunch() {
    library_.loadingScreen().gotoSceneWithLoading(homeSceneName);
    engine::Engine& engine = services_.engine;
    // Built here and not in the constructor, hence the optional: it stays empty until the launch.
    reminders_.emplace(localNotifications_, engine.events(), engine.clock(), engine.console());
}

// A scene can be opened only under the name given here, so a new screen needs a line in this list.
void NuboGetaway::defineScenes() {
    defineScene<ScreenHome>(services_, homeSceneName);
    defineScene<ScreenSettings>(services_, settingsSceneName);
    defineScene<ScreenShop>(services_, shopSceneName);
    defineScene<ScreenCharacterSelection>(services_, characterSelectionSceneName);
    defineScene<ScreenGame>(services_, gameSceneName);
    defineScene<ScreenPause>(services_, pauseSceneName);
    defineScene<ScreenGameOver>(services_, gameOverSceneName);
}

// `create` captures nothing and builds the game only when the host calls it with an engine.
engine::ApplicationInfo application() {
    return {
        .title = "Nubo Getaway",
        .directoryName = "nubo-getaway",
        .iconFile = "assets/icon.png",
        .display = displayConfig(),
        .create = [](engine::Engine& engine) { return std::make_unique<NuboGetaway>(engine); },
    };
}

} // namespace game
