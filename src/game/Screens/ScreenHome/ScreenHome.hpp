#pragma once

#include "game/NamedTimers.hpp"
#include "game/Screens/MenuScene.hpp"

#include <functional>

namespace game {

class HomeChase;

/// The first scene and the hub of the menus. A touch makes Nubo jump; the back key ends the game.
class ScreenHome : public MenuScene {
public:
    explicit ScreenHome(const Services& services);

    void onCreate(engine::Group& view, const engine::SceneParams* params) override;
    void onWillEnter(const engine::SceneParams* params) override;
    void onDestroy() override { timers_.stopAllTimers(); }

private:
    void enter() override;
    void exit() override;
    void onBackKey() override;

    ParallaxGroup& addBackdrop(engine::Group& view) const;
    void addMainButtons(engine::Group& view);
    void addPromotionButtons(engine::Group& view) const;
    void playButtonEvent();
    /// Keeps every touch from the scene until the function returned is called.
    std::function<void()> blockTouches() const;

    NamedTimers timers_;
    engine::Ref<engine::Group> view_;
    engine::Ref<ParallaxGroup> backdrop_;
    engine::Ref<Logo> logo_;
    engine::Ref<HomeChase> chase_;
    engine::Subscription touches_;
    engine::Subscription frames_;
};

} // namespace game
