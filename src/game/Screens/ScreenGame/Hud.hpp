#pragma once

#include "engine/display/Group.hpp"

#include <vector>

namespace engine {
class SceneManager;
class Text;
} // namespace engine

namespace zel {
class KitButton;
class ZelAudio;
class ZelNotification;
struct Sheet;
struct UiContext;
} // namespace zel

namespace game {

class BossBar;
class ComboHorn;
class Hearts;
struct GameConfiguration;
struct Services;

/// The heads-up display. It knows the run only from its notifications, so build it first.
class Hud : public engine::Group {
public:
    Hud(const Services& services, const GameConfiguration& configuration);

    /// Shows the pause overlay, and posts the pause.
    void pauseGame();

    /// The constructor calls it.
    void addEventListeners();
    /// The display stands still and the pause button is inert.
    void removeEventListeners();

private:
    void onRemoved() override { removeEventListeners(); }
    void addScorePanel(const Services& services, const zel::Sheet& sheet);
    void updateScoreText(double score);

    zel::UiContext& ui_;
    engine::SceneManager& scenes_;
    zel::ZelNotification& notifications_;
    zel::ZelAudio& audio_;
    zel::KitButton* pauseButton_ = nullptr;
    engine::Text* scoreText_ = nullptr;
    Hearts* lives_ = nullptr;
    ComboHorn* combo_ = nullptr;
    BossBar* bossTimer_ = nullptr;
    std::vector<engine::Subscription> listeners_;
};

} // namespace game
