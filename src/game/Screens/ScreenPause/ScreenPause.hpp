#pragma once

#include "game/Screens/MenuScene.hpp"
#include "zellibrary/core/ZelNotification.hpp"

#include <functional>
#include <string>

namespace game {

/// The overlay above a paused run. It only posts what the player has chosen.
class ScreenPause : public MenuScene {
public:
    explicit ScreenPause(const Services& services) : MenuScene(services) {}

    void onCreate(engine::Group& view, const engine::SceneParams* params) override;

private:
    void onBackKey() override;

    /// Row 0 is the middle of the screen.
    void addChoice(engine::Group& view, std::string id, std::string label, int row,
                   std::function<void()> action) const;
    void post(zel::Notification<> notification) const;
};

} // namespace game
