#pragma once

#include "engine/scene/Scene.hpp"
#include "game/Services.hpp"
#include "zellibrary/core/ZelNotification.hpp"

#include <functional>
#include <string>

namespace game {

/// The overlay above a paused run. It only posts what the player has chosen.
class ScreenPause : public engine::Scene {
public:
    explicit ScreenPause(const Services& services) : services_(services) {}

    void onCreate(engine::Group& view, const engine::SceneParams* params) override;
    void onEnter(const engine::SceneParams* params) override;
    void onExit() override { backKey_.cancel(); }

private:
    void addButton(engine::Group& view, std::string id, std::string label, int row,
                   std::function<void()> action);
    void post(zel::Notification<> notification);
    void hide();

    Services services_;
    engine::Subscription backKey_;
};

} // namespace game
