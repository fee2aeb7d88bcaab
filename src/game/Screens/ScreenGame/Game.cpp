/*
 * Runs the life cycle of a run: set-up, the frame step, pause, restart and finish. Frame,
 * collision and touch events arrive through gameListeners_, which come and go with the pause,
 * while observers_ stay so that a paused run still hears resume and restart. In a step the hero
 * moves first, then the camera follows, then distance turns into score, speed and obstacle level.
 * Results of a boss's death pass through afterPause_, which holds them until the run goes on.
 */
#include "game/Screens/ScreenGame/Game.hpp"

#include "engine/core/Events.hpp"
#include "engine/physics/Physics.hpp"
#include "game/HighscoreManager.hpp"
#include "game/Screens/ScreenGame/BossEvents.hpp"
#include "game/Screens/ScreenGame/Character.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "game/Screens/Style/Style.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <utility>

namespace game {
namespace {

/// Long enough to watch the hero fall.
constexpr Milliseconds kGameOverDelay = 1500ms;

} // namespace

Game::Game(const World& world, const Style& style, zel::ZelNotification& notifications,
           HighscoreManager& highscores, GameConfiguration configuration)
    : Group(world.ui.display), NamedTimers(world.ui.timers), world_(world),
      notifications_(notifications), highscores_(highscores),
      configuration_(std::move(configuration)), course_(world, *this, configuration_),
      character_(Character::newForName(course_.cameraGroup(), world, configuration_.characterName)),
      labels_(add<engine::Group>()),
      bosses_(world, labels_, course_.cameraGroup(), character_, *this),
      score_(configuration_.scoreRules, configuration_.characterInitialX),
      lives_(notifications, configuration_.livesCount),
      combo_(notifications, configuration_.combo, configuration_.maxCombo) {
    // The backdrop stands still. It covers the screen, and so brings every touch to the run.
    style.addParallaxGroup(*this, {.layers = {{.images = {style.forestTile()}}}}).toBack();
    placeCharacter();
    bosses_.startBossTimer();
    resetVariables();
    world.audio.playSound(kBGMGame);
    addGameEventListeners();
    addEventListeners();
}

void Game::onRemoved() {
    removeGameEventListeners();
    removeEventListeners();
}

void Game::addEventListeners() {
    const auto observe = [this](zel::Notification<> notification, void (Game::*method)()) {
        observers_.push_back(
            notifications_.registerObserver(notification, [this, method] { (this->*method)(); }));
    };
    observe(pauseNotification, &Game::pause);
    observe(restartNotification, &Game::restart);
    observe(resumeNotification, &Game::resume);
    // Kept with the observers, not the game listeners, because a boss can die during a pause and
    // the event must not be missed.
    observers_.push_back(
        world_.ui.events.listen<BossDied>([this] { whenUnpaused([this] { bossDied(); }); }));
}

void Game::addGameEventListeners() {
    // Clearing first makes a second call harmless: a restart or resume of a run that is not paused
    // would otherwise handle every event twice.
    removeGameEventListeners();
    gameListeners_.push_back(world_.ui.events.listen<engine::FrameEvent>([this] { step(); }));
    gameListeners_.push_back(character_.listen<engine::CollisionEvent>(
        [this](const engine::CollisionEvent& event) { onCharacterCollision(event); }));
    gameListeners_.push_back(listen<engine::TouchEvent>(
        [this](const engine::TouchEvent& event) { character_.touch(event); }));
}

void Game::placeCharacter() {
    character_.setPosition(
        {configuration_.characterInitialX, configuration_.characterInitialY - world_.bannerLift()});
}

void Game::resetVariables() {
    // The score is rebuilt before updateGameSpeed(), which takes the hero's speed from it.
    score_ = Score(configuration_.scoreRules, configuration_.characterInitialX);
    nextCharactersState_ = configuration_.characterInitialState;
    combo_.resetCombo();
    lives_.resetLives();
    updateGameSpeed();
    notifications_.notify(scoreChangedNotification, score_.value());
}

void Game::step() {
    // Work put off by contacts comes first, so bodies change before the hero moves. The state
    // chosen by a contact is applied next, for the same reason.
    frameCallbacks_.callEnterFrameCallbacks();
    character_.setState(nextCharactersState_);
    character_.update();
    course_.follow(character_.x());
    // Score, speed and level are refreshed only when the distance reports a change, not in every
    // frame.
    if (score_.updateDistanceTo(character_.x())) {
        updateScore();
    }
    course_.update();
}

void Game::updateScore() {
    updateGameSpeed();
    updateExtraLives();
    course_.updateEnemyLevel(score_.enemyLevel());
    notifications_.notify(scoreChangedNotification, score_.value());
}

void Game::updateGameSpeed() {
    character_.setBaseSpeed(score_.speed());
}

void Game::updateExtraLives() {
    if (score_.takeExtraLife()) {
        lives_.increaseLives();
    }
}

void Game::pause() {
    isPaused_ = true;
    pauseAllTimers();
    removeGameEventListeners();
    world_.physics.pause();
}

void Game::resume() {
    resumeAllTimers();
    addGameEventListeners();
    world_.physics.start();
    // The flag falls before the catch-up, so an action that calls whenUnpaused() again runs at
    // once instead of waiting for another pause.
    isPaused_ = false;
    catchUpWithPause();
}

/// A boss's smoke and his exit play on through a pause, but what follows from them has to wait.
void Game::whenUnpaused(std::function<void()> action) {
    if (isFinished_) {
        return;
    }
    // There is one slot, so a later action replaces one still waiting. Without a pause the action
    // passes through the slot and runs at once.
    afterPause_ = std::move(action);
    if (!isPaused_) {
        catchUpWithPause();
    }
}

void Game::catchUpWithPause() {
    // The slot is emptied before the call, so the action runs once and may fill the slot again
    // itself.
    if (const auto action = std::exchange(afterPause_, nullptr)) {
        action();
    }
}

void Game::restart() {
    stopAllTimers();
    // This delayed call has no timer name, so it is cancelled apart from the named timers. Left
    // alone, it could flatten the hero of the new run.
    flattening_.cancel();
    // A boss who died in the old run must not pay his points into the new one.
    afterPause_ = nullptr;
    isPaused_ = isFinished_ = false;
    bosses_.removeBoss();
    labels_.removeChildren();

    character_.reset();
    placeCharacter();
    course_.restart();
    resetVariables();
    world_.audio.playSound(kBGMGame);
    addGameEventListeners();
    world_.physics.start();
    bosses_.startBossTimer(true);
}

void Game::finish() {
    // A second call ends here, so a result is recorded once until restart() clears the flag.
    if (std::exchange(isFinished_, true)) {
        return;
    }
    // Points still waiting from a boss's death get into the score before recordResult() reads it.
    catchUpWithPause();
    stopAllTimers();
    flattening_.cancel();
    removeGameEventListeners();
    // The timer starts after stopAllTimers(), which would have stopped it too. The result is taken
    // now, not when the 1500 ms are over, and the physics keeps running meanwhile.
    startTimer("dispatchGameOverTimer", kGameOverDelay, [this, result = recordResult()] {
        bosses_.removeBoss();
        notifications_.notify(gameOverNotification, result);
    });
}

RunResult Game::recordResult() {
    const std::string_view name = configuration_.characterName;
    // Throws for a hero without a category, so a new hero needs an entry in
    // highscoreCategoryForCharacterName().
    const auto category = GameConfiguration::highscoreCategoryForCharacterName(name).value();
    highscores_.setHighscoreForCategory(category, score_.value());
    return {.characterName = std::string(name),
            .score = score_.value(),
            .highscore = highscores_.getHighscoreForCategory(category),
            .coins = score_.coins()};
}

} // namespace game
