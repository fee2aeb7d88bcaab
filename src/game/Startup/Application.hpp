#pragma once

#include "engine/Engine.hpp"
#include "game/Reminders.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "game/Screens/Style/Style.hpp"
#include "game/Services.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/online/ZelFB.hpp"
#include "zellibrary/online/ZelLocalNotifications.hpp"

namespace game {

/// The game's start-up: boots the library, sets the device up and opens the home scene.
class NuboGetaway : public engine::Application {
public:
    explicit NuboGetaway(engine::Engine& engine);

    void onLaunch() override;

    const Services& services() const { return services_; }

private:
    void defineScenes();

    zel::ZelLibrary library_;
    zel::ZelFB social_;
    CaptureBackKey captureBackKey_;
    zel::ZelLocalNotifications localNotifications_;
    Reminders reminders_;
    Sprites sprites_;
    Style style_;
    World world_;
    Services services_;
};

/// What a host needs to run the game.
engine::ApplicationInfo application();

} // namespace game
