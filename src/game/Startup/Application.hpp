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

#include <optional>

namespace game {

/// The game's start-up: boots the library, sets the device up and opens the home scene.
class NuboGetaway : public engine::Application {
public:
    explicit NuboGetaway(engine::Engine& engine);

    void onLaunch() override;

    const Services& services() const { return services_; }

private:
    /// Hides the status bar and keeps the screen from dimming while the game runs.
    struct DeviceSetUp {
        explicit DeviceSetUp(engine::Device& device);
    };

    void defineScenes();

    // In the order of the start-up.
    zel::ZelLibrary library_;
    zel::ZelFB social_;
    DeviceSetUp deviceSetUp_;
    CaptureBackKey captureBackKey_;
    zel::ZelLocalNotifications localNotifications_;
    Sprites sprites_;
    Style style_;
    World world_;
    Services services_;
    /// The last step: from the launch on, every start and resume schedules the reminders.
    std::optional<Reminders> reminders_;
};

/// What a host needs to run the game.
engine::ApplicationInfo application();

} // namespace game
