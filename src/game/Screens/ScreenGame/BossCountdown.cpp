/*
 * Announces and releases the bosses of a run, each tougher than the last up to a limit.
 * startBossTimer() fixes the next boss's health and starts two timers, one for his rumble and one
 * for release(), which places him behind the hero. latestHealth_ links the rounds: it changes on
 * release, and the next health and the points follow from it.
 */
#include "game/Screens/ScreenGame/BossCountdown.hpp"

#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/Boss.hpp"
#include "game/Screens/ScreenGame/BossEvents.hpp"
#include "game/Screens/ScreenGame/Character.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr int kMaxHealth = 3;
/// A boss is heard this long before he comes.
constexpr Milliseconds kWarningTime = 500ms;
constexpr double kHeadStart = 270;

} // namespace

void BossCountdown::startBossTimer(bool force) {
    // After a boss with 1 health comes one with 2, then 3, and 3 again from there on. A forced
    // countdown starts over at 1.
    const int health = force ? 1 : std::min(latestHealth_ + 1, kMaxHealth);
    world_.ui.events.dispatch(BossTimerStarted{});
    timers_.startTimer("bossSoundTimer", kBossInterval - kWarningTime,
                       [this] { world_.audio.playSound(kBossRunningSound); });
    timers_.startTimer("bossTimer", kBossInterval, [this, health] { release(health); });
}

void BossCountdown::release(int health) {
    // Boss doubles a speed below 200, so a slow hero may be chased faster than this sum.
    const Boss::Options options{
        .x = hero_.x() - kHeadStart, .health = health, .xSpeed = hero_.xSpeed() + kBossSpeed};
    boss_ = camera_.add<Boss>(world_, labels_, options);
    latestHealth_ = boss_->initialHealth();
}

int BossCountdown::points() const {
    return latestHealth_ * Boss::kPointsPerHealth;
}

void BossCountdown::exitStageRight(std::function<void()> done) {
    // Without a boss `done` is dropped and not called.
    if (boss_) {
        boss_->exitStageRight(std::move(done));
    }
}

void BossCountdown::removeBoss() {
    if (boss_) {
        boss_->removeBoss();
    } else {
        // The rumble starts before the boss exists, so it may need fading out even when there is
        // nobody to remove.
        world_.audio.stopWithFadeOut(kBossRunningSound, Boss::kRemovalFadeTime);
    }
}

} // namespace game
