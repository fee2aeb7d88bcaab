#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/scene/Scene.hpp"
#include "game/HighscoreManager.hpp"
#include "game/Services.hpp"

namespace game {

class Game;
class Hud;
struct RunResult;

/// The scene in which a run is played. It leads on to game over, or through the pause overlay home.
class ScreenGame : public engine::Scene {
public:
    explicit ScreenGame(const Services& services);

    void onCreate(engine::Group& view, const engine::SceneParams* params) override;
    void onEnter(const engine::SceneParams* params) override;
    void onExit() override;
    void onOverlayBegan(std::string_view overlayName) override;
    void onOverlayEnded(std::string_view overlayName) override;

private:
    void showBanner();
    void pauseWhenSuspended();
    void goToGameOver(const RunResult& result);
    void goHome();

    Services services_;
    HighscoreManager highscores_;
    engine::Ref<Game> game_;
    engine::Ref<Hud> hud_;
    CaptureBackKey backKey_;
    engine::Subscription applicationListener_;
    engine::Subscription gameOverObserver_;
    engine::Subscription exitObserver_;
};

} // namespace game
