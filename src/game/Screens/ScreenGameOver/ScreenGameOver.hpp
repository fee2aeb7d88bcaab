#pragma once

#include "game/Screens/MenuScene.hpp"

namespace game {

/// Follows every finished run: counts the play, shows its result and leads on to the next.
class ScreenGameOver : public MenuScene {
public:
    explicit ScreenGameOver(const Services& services) : MenuScene(services) {}

    /// Takes `GameOverParams`; without them it shows the longest numbers that the panel must hold.
    void onCreate(engine::Group& view, const engine::SceneParams* params) override;

private:
    void enter() override;
    void exit() override;
    void onBackKey() override { goHome(); }

    void countPlay(int coins) const;
    void addButtons(engine::Group& view, double score) const;
    void goHome() const;
    void openShop() const;
    void retry() const;
    void share(double score) const;
};

} // namespace game
