#pragma once

#include "engine/display/Group.hpp"
#include "game/NamedTimers.hpp"
#include "game/Screens/ScreenGame/BossCountdown.hpp"
#include "game/Screens/ScreenGame/Combo.hpp"
#include "game/Screens/ScreenGame/Course.hpp"
#include "game/Screens/ScreenGame/FrameCallbacks.hpp"
#include "game/Screens/ScreenGame/GameConfiguration.hpp"
#include "game/Screens/ScreenGame/Lives.hpp"
#include "game/Screens/ScreenGame/Score.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
struct CollisionEvent;
}

namespace game {

class Enemy;
class HighscoreManager;
class Item;
class Style;

/// A run, under way from the moment it is built. It drives the hero along the course, applies what
/// the hero meets to the score, the lives and the combo, and tells of them in notifications. It
/// obeys the pause, resume and restart notifications.
class Game : public engine::Group, public NamedTimers {
public:
    /// The physics world must have been started.
    Game(const World& world, const Style& style, zel::ZelNotification& notifications,
         HighscoreManager& highscores, GameConfiguration configuration);

    /// Stops the bodies and the run's own timers. Animations go on.
    void pause();
    void resume();
    /// Begins a new run, which is not paused. The old one is not recorded.
    void restart();
    /// Records the result, and posts it a little later. A run finishes once.
    void finish();

    void removeBoss() { bosses_.removeBoss(); }
    /// Stops obeying notifications, for good.
    void removeEventListeners() { observers_.clear(); }

private:
    // Game.cpp: the life of a run.
    void onRemoved() override;
    void addEventListeners();
    void addGameEventListeners();
    void removeGameEventListeners() { gameListeners_.clear(); }
    void placeCharacter();
    void resetVariables();
    void step();
    void updateScore();
    void updateGameSpeed();
    void updateExtraLives();
    void whenUnpaused(std::function<void()> action);
    void catchUpWithPause();
    RunResult recordResult();

    // GameRules.cpp: what each encounter does.
    void onCharacterCollision(const engine::CollisionEvent& event);
    void onItemTouched(Item& item);
    void onCollisionWithItem(Item& item);
    void onCollisionWithEnemy(Enemy& enemy);
    void onCollisionWithBoss();
    void playHitSound();
    bool loseLife();
    void increaseScoreFruit(int points);
    void completeCombo();
    void resetSpecialStateTimer(std::string_view itemId);
    void endSpecialState();
    void bossDied();

    const World& world_;
    zel::ZelNotification& notifications_;
    HighscoreManager& highscores_;
    const GameConfiguration configuration_;

    Course course_;
    Character& character_;
    /// What the run shows for a moment above the course, such as a boss's points. They belong to
    /// the run, and a restart takes them away with it.
    engine::Group& labels_;
    BossCountdown bosses_;
    Score score_;
    Lives lives_;
    Combo combo_;

    /// A contact changes no body itself: it leaves that to one of these three.
    FrameCallbacks frameCallbacks_;
    std::string_view nextCharactersState_;
    engine::Subscription flattening_;

    bool isPaused_ = false;
    bool isFinished_ = false;
    std::function<void()> afterPause_;
    std::vector<engine::Subscription> gameListeners_;
    std::vector<engine::Subscription> observers_;
};

} // namespace game
