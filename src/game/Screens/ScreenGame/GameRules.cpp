/*
 * Applies the rules of an encounter, starting from the collision event. Items feed the combo and
 * the score, while enemies and bosses cost a life through loseLife(), whose answer tells the
 * caller whether the run goes on. Contacts arrive in the middle of a physics step, so changes to
 * bodies and to the hero's state are left to the next frame or a short delay.
 */
#include "engine/physics/Body.hpp"
#include "game/Screens/ScreenGame/Boss.hpp"
#include "game/Screens/ScreenGame/Character.hpp"
#include "game/Screens/ScreenGame/Enemy.hpp"
#include "game/Screens/ScreenGame/Game.hpp"
#include "game/Screens/ScreenGame/Item.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/ui/UiContext.hpp"

namespace game {
namespace {

// One name for all special effects, so that a new one takes the place of the one before.
constexpr std::string_view kSpecialStateTimer = "specialStateTimer";
constexpr double kSpecialItemPitch = 1.2;
constexpr double kHeavyFoodPitch = 0.5;
constexpr Milliseconds kFullComboTime = 1000ms;
constexpr Milliseconds kMusicFadeAtDeath = 100ms;

template <class Object>
FrameCallbacks::Callback deactivating(Object& object) {
    // Returning false takes the callback off the list after one call.
    return object.guard([&object] {
        object.deactivate();
        return false;
    });
}

} // namespace

void Game::onCharacterCollision(const engine::CollisionEvent& event) {
    // Only the start of a contact counts, or one touch could cost several lives. A dead hero meets
    // nothing more.
    if (character_.isDead() || event.phase != engine::CollisionEvent::Phase::Began) {
        return;
    }
    if (auto* item = dynamic_cast<Item*>(&event.other)) {
        onItemTouched(*item);
    } else if (event.other.id() == BossId) {
        // A defeated boss rolls on in his smoke, but he is no danger any more.
        if (const auto* boss = dynamic_cast<const Boss*>(&event.other); !boss || !boss->isDying()) {
            // An object with the boss's id that is not a Boss counts as a hit too.
            onCollisionWithBoss();
        }
    } else if (auto* enemy = dynamic_cast<Enemy*>(&event.other); enemy && enemy->strike()) {
        // Reached only if strike() agrees, so the enemy itself can turn a contact down.
        onCollisionWithEnemy(*enemy);
    }
}

// Heavy food is the one thing that a blinking hero is safe from.
void Game::onItemTouched(Item& item) {
    if (item.id() == ItemIdFruit) {
        world_.audio.playSound(kFruitSound, 1, combo_.fruitPitch());
        onCollisionWithItem(item);
    } else if (item.id() == ItemIdSpecial) {
        world_.audio.playSound(kCompleteComboSound, 1, kSpecialItemPitch);
        onCollisionWithItem(item);
    } else if (!character_.isInvincible()) {
        world_.audio.playSound(kBadItemSound, 1, kHeavyFoodPitch);
        onCollisionWithItem(item);
        // Set after the item is handled and applied by the next step(), not inside the contact.
        nextCharactersState_ = CharacterStateHeavy;
        resetSpecialStateTimer(ItemIdHeavy);
    }
}

void Game::onCollisionWithItem(Item& item) {
    // The combo is raised before the points are added, and a full one sends its special item at
    // once.
    if (combo_.increaseCombo(item.comboPoints())) {
        completeCombo();
    }
    increaseScoreFruit(item.points());
    item.collect();
    frameCallbacks_.addEnterFrameCallback(deactivating(item));
}

void Game::onCollisionWithEnemy(Enemy& enemy) {
    playHitSound();
    // On the last life loseLife() has already finished the run and stopped its timers, so nothing
    // new may be started here.
    if (loseLife()) {
        character_.damage();
        character_.setInvincible(true);
        startTimer("invincibilityTimer", configuration_.invincibilityDuration,
                   [this] { character_.setInvincible(false); });
        frameCallbacks_.addEnterFrameCallback(deactivating(enemy));
    }
}

void Game::onCollisionWithBoss() {
    playHitSound();
    world_.audio.playSound(kBossHitSound);
    if (loseLife()) {
        // A boss who strikes in the step in which he meets his last obstacle flattens the hero all
        // the same. Of his exit and his death, the first to come counts, so the countdown starts
        // once.
        flattening_ = world_.ui.timers.delayedCall(kAfterContact, [this] {
            character_.disable();
            bosses_.exitStageRight([this] { whenUnpaused([this] { bosses_.startBossTimer(); }); });
        });
    }
}

void Game::playHitSound() {
    const bool isRudor = configuration_.characterName == CharacterNameRudor;
    world_.audio.playSound(isRudor ? kHitSound2 : kHitSound1);
}

/// Returns whether the hero has survived.
bool Game::loseLife() {
    lives_.decreaseLives();
    combo_.resetCombo();
    // Combo and special state end with any lost life, the last one included, before the count is
    // checked.
    endSpecialState();
    if (lives_.count() > 0) {
        return true;
    }
    world_.audio.stopWithFadeOut(kBGMGame, kMusicFadeAtDeath);
    world_.audio.playSound(kSoundDeath);
    character_.die();
    // Comes last, since it records the score and stops the run's timers.
    finish();
    return false;
}

void Game::increaseScoreFruit(int points) {
    // Items worth nothing cause no score notification. Other points go through updateScore(),
    // because they can change speed, lives and level just as distance does.
    if (points != 0) {
        score_.addPoints(points);
        updateScore();
    }
}

void Game::completeCombo() {
    world_.audio.playSound(kCompleteComboSound);
    course_.sendSpecialItem();
    notifications_.notify(comboCompletedNotification);
    // The combo stays full for a second before it starts again from its reset value.
    startTimer("resetComboTimer", kFullComboTime, [this] { combo_.resetCombo(); });
}

void Game::resetSpecialStateTimer(std::string_view itemId) {
    // Heavy food eaten 6 s into an effect of 10 s starts the time afresh, so the effect ends at 16
    // s. An item with no duration in the table starts no timer.
    stopTimer(kSpecialStateTimer);
    const auto& durations = configuration_.itemsDuration;
    if (const auto duration = durations.find(itemId); duration != durations.end()) {
        startTimer(kSpecialStateTimer, duration->second, [this] { endSpecialState(); });
    }
}

void Game::endSpecialState() {
    stopTimer(kSpecialStateTimer);
    // The hero changes back in the next step(), which reads this value.
    nextCharactersState_ = configuration_.characterInitialState;
}

void Game::bossDied() {
    // The next boss's countdown begins at the death, after any pause, and not at the exit as it
    // does when a boss has struck the hero.
    bosses_.startBossTimer();
    increaseScoreFruit(bosses_.points());
}

} // namespace game
