/*
 * Runs one boss from his appearance to his removal. A frame listener keeps him rolling and checks
 * whether he has passed the right edge, while collisions with obstacles cost him health. He ends
 * in one of two ways, defeat through bossDeath() or a slide off through exitStageRight(). The
 * flags isDying_ and isLeaving_ keep the two apart: whichever starts first blocks the other. Both
 * end in removeBoss(), which can also be called directly.
 */
#include "game/Screens/ScreenGame/Boss.hpp"

#include "engine/core/Events.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Text.hpp"
#include "engine/physics/Physics.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/BossEvents.hpp"
#include "game/Screens/ScreenGame/Enemy.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace game {
namespace {

constexpr double kDropHeight = 150; ///< Above the bottom of the screen.
constexpr double kLeastSpeed = 200;
constexpr Milliseconds kExitTime = 1000ms;
constexpr Milliseconds kDeathFadeTime = 500ms;

constexpr double kDeathSmokeScale = 2;
constexpr double kHealthSmokeScale = 0.5;
constexpr double kHealthSmokeAlpha = 0.8;
constexpr engine::Vec2 kHealthSmoke1Position{25, 0};
constexpr engine::Vec2 kHealthSmoke2Position{-50, -25};

constexpr double kLabelSize = 30;
/// Dark, because it rises in front of the hero and the white smoke.
constexpr engine::Color kLabelColor{74, 24, 120};
constexpr double kLabelX = 125;
constexpr double kLabelHeight = 100; ///< Above the bottom of the screen.
constexpr double kLabelRise = 60;
constexpr Milliseconds kLabelTime = 1000ms;

/// Meets the hero, the floor and obstacles, and passes through collectibles.
engine::Fixture roller() {
    // The mask 11 is 1 + 2 + 8, so category 4 is left out.
    return {.shape = engine::Circle{55},
            .density = 5,
            .friction = 0,
            .filter = {.categoryBits = 1, .maskBits = 11}};
}

// Prepares a smoke for later and returns it, so that it can initialise a reference member
// directly.
engine::Sprite& hidden(engine::Sprite& smoke, double scale, engine::Vec2 position = {}) {
    smoke.setAlpha(0);
    smoke.setScale(scale);
    smoke.setPosition(position);
    return smoke;
}

void show(engine::Sprite& smoke, double alpha) {
    smoke.setAlpha(alpha);
    smoke.play();
}

} // namespace

Boss::Boss(const World& world, engine::Group& labels, const Options& options)
    : Group(world.ui.display), NamedTimers(world.ui.timers), world_(world), labels_(labels),
      sprite_(*world.sprites.character.spriteForName(*this, CharacterNameBobcat)),
      smokeSprite_(hidden(world.sprites.character.smokeSprite(*this), kDeathSmokeScale)),
      healthSmoke1_(hidden(world.sprites.character.loopingSmokeSprite(*this), kHealthSmokeScale,
                           kHealthSmoke1Position)),
      healthSmoke2_(hidden(world.sprites.character.loopingSmokeSprite(*this), kHealthSmokeScale,
                           kHealthSmoke2Position)),
      body_(world.physics.addBody(*this, engine::BodyType::Dynamic, std::array{roller()})),
      initialHealth_(options.health), health_(options.health),
      xSpeed_(options.xSpeed < kLeastSpeed ? 2 * options.xSpeed : options.xSpeed) {
    setId(std::string(BossId));
    setPosition({options.x, options.y.value_or(world.ui.screen.screenBottom - kDropHeight)});
    body_.setSleepingAllowed(false);
    run();

    on<engine::CollisionEvent>([this](const engine::CollisionEvent& event) { collision(event); });
    keep(world.ui.events.listen<engine::FrameEvent>([this] {
        removeIfOffScreen();
        run();
    }));
}

void Boss::run() {
    // Called on every frame, so whatever speed a collision takes from him is restored. The
    // vertical speed is passed through unchanged, which lets him fall and land.
    body_.setLinearVelocity({xSpeed_, body_.linearVelocity().y});
}

void Boss::removeIfOffScreen() {
    // A boss who is sliding off also crosses the right edge, but that is no defeat. For a dying
    // one the repeated calls do no harm, since bossDeath() ignores them.
    if (!isLeaving_ && contentBounds().left > world_.ui.screen.screenRight) {
        bossDeath();
    }
}

void Boss::collision(const engine::CollisionEvent& event) {
    auto* obstacle = dynamic_cast<Enemy*>(&event.other);
    // The cast gives null for anything but an enemy, so floor and hero cost no health. Counting
    // only the beginning of a contact makes each touch cost one point.
    if (obstacle != nullptr && event.phase == engine::CollisionEvent::Phase::Began) {
        // The obstacle is deactivated after a delay, not during the collision event. As its
        // pointer is used only then, the call goes through the obstacle's own guard.
        world_.ui.timers.delayedCall(kAfterContact,
                                     obstacle->guard([obstacle] { obstacle->deactivate(); }));
        takeDamage();
    }
}

void Boss::takeDamage() {
    --health_;
    // From a health of 3, the first hit shows healthSmoke2_, the second adds healthSmoke1_ and the
    // third defeats him. A boss with 1 goes straight to defeat. Another hit before the delayed
    // call only schedules a second bossDeath(), which has no effect.
    if (health_ <= 0) {
        world_.ui.timers.delayedCall(kAfterContact, guard([this] { bossDeath(); }));
    } else if (health_ <= 2) {
        show(health_ == 1 ? healthSmoke1_ : healthSmoke2_, kHealthSmokeAlpha);
    }
}

void Boss::bossDeath() {
    // The order matters: a leaving boss returns before the exchange, so he is never marked as
    // dying. Otherwise the exchange sets the flag and lets only the first call through.
    if (isLeaving_ || std::exchange(isDying_, true)) {
        return;
    }
    // Counts the health he started with, not what is left: a boss of 3 is worth 300, even if he
    // rolled off the screen unharmed.
    pointsAnimation(initialHealth_ * kPointsPerHealth);
    world_.audio.stopWithFadeOut(kBossRunningSound, kDeathFadeTime);
    world_.audio.playSound(kBossDeathSound);
    onSequenceEnded(smokeSprite_, [this] {
        removeBoss();
        world_.ui.events.dispatch(BossDied{});
    });
    // Only the sprite is hidden. The smoke belongs to the same group and would vanish if the whole
    // boss were made transparent.
    sprite_.setAlpha(0);
    show(smokeSprite_, 1);
}

void Boss::pointsAnimation(int points) const {
    auto& label = labels_.add<engine::Text>(fmt::format("+{}", points),
                                            engine::TextOptions{.font = std::string(kGameFont),
                                                                .size = kLabelSize,
                                                                .color = kLabelColor});
    label.setPosition({kLabelX, world_.ui.screen.screenBottom - kLabelHeight});
    world_.ui.transitions.to(label, {.y = label.y() - kLabelRise, .alpha = 0},
                             {.time = kLabelTime, .onComplete = [&label] { label.removeSelf(); }});
}

void Boss::exitStageRight(std::function<void()> done) {
    if (isDying_) {
        return;
    }
    // Set before the slide starts, so that the frame listener does not take his passing the edge
    // for a defeat.
    isLeaving_ = true;
    body_.setActive(false);
    // Owns `done` until the slide ends. He is removed before it is called, and an empty one is
    // skipped.
    const auto leave = [this, done = std::move(done)] {
        removeBoss();
        if (done) {
            done();
        }
    };
    world_.ui.transitions.to(*this, {.x = x() + world_.ui.screen.screenWidth},
                             {.time = kExitTime, .onComplete = leave});
}

void Boss::removeBoss() {
    removeSelf();
    world_.audio.stopWithFadeOut(kBossRunningSound, kRemovalFadeTime);
}

} // namespace game
