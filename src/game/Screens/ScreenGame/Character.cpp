/*
 * Builds and drives the hero by joining a physics body, an animator and a flight state machine
 * under one set of states. Each `update` first lets the flight hold its vertical speed and then
 * pushes the hero forward; touches and platform contacts go to the flight. A change of state runs
 * `loadState` and then `setup`, because `setup` hands the animator the art of the state just
 * loaded. Death shuts off updates, touches, landings and `setup` alike, until `reset` clears the
 * flag.
 */
#include "game/Screens/ScreenGame/Character.hpp"

#include "engine/core/Console.hpp"
#include "engine/physics/Physics.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr std::string_view kBlinkTimer = "blinkTimer";
constexpr Milliseconds kBlinkPeriod = 250ms;
/// Until the hero's owner sets another.
constexpr double kInitialBaseSpeed = 244;
/// Newtons.
constexpr double kRunningForce = 10;
constexpr engine::Vec2 kKnockBack{-200, -40};
constexpr Milliseconds kDamageTime = 300ms;

} // namespace

// `reset` comes last, as it needs the body, animator and flight in place, and gives `state_` its
// first value; `update` and `touch` dereference that pointer unchecked. The animator calls
// `enable` when the flat sequence ends, which undoes `disable`.
Character::Character(const World& world, const CharacterConfiguration& configuration)
    : Group(world.ui.display), NamedTimers(world.ui.timers), world_(world),
      configuration_(configuration),
      body_(world.physics.addBody(*this, engine::BodyType::Dynamic,
                                  world.gameShapes.get(configuration.shapeName))),
      animator_(*this, world.sprites.character, configuration, *this, [this] { enable(); }),
      flight_(body_, animator_, *this, world.audio) {
    setId(std::string(CharacterId));
    body_.setFixedRotation(true);
    on<engine::CollisionEvent>([this](const engine::CollisionEvent& event) { collision(event); });
    reset();
}

Character& Character::newForName(engine::Group& parent, const World& world, std::string_view name) {
    return parent.add<Character>(world, characterConfiguration(name));
}

void Character::update() {
    if (!isDead_) {
        flight_.update(*state_);
        runForward();
    }
}

// Below the target speed a constant force lets the hero gather pace, also after being thrown back;
// at or above it the speed is set outright, so a slower state takes hold at once.
void Character::runForward() {
    const engine::Vec2 velocity = body_.linearVelocity();
    if (velocity.x < xSpeed()) {
        body_.applyForce({kRunningForce, 0});
    } else {
        body_.setLinearVelocity({xSpeed(), velocity.y});
    }
}

void Character::touch(const engine::TouchEvent& event) {
    if (!isDead_) {
        flight_.touch(event.phase, *state_);
    }
}

// A dead hero is a sensor falling through the ground, so a platform met on the way must not land
// him and bring back the running animation.
void Character::collision(const engine::CollisionEvent& event) {
    if (!isDead_ && event.phase == engine::CollisionEvent::Phase::Began &&
        event.other.id() == PlatformId) {
        flight_.meetPlatform();
    }
}

void Character::setState(std::string_view name, bool force) {
    if (force || name != stateName_) {
        loadState(name);
        setup();
        animator_.changeStateAnimation();
    }
}

// `stateName_` is a view, so it is pointed at one of the two constants and not at the caller's
// text, which may not live as long. An unknown name counts as the default state, just as it does
// in `configuration_.state`.
void Character::loadState(std::string_view name) {
    stateName_ = name == CharacterStateHeavy ? CharacterStateHeavy : CharacterStateDefault;
    state_ = &configuration_.state(name);
}

void Character::setup() {
    if (!isDead_) {
        setRotation(0);
        body_.setSensor(false);
        flight_.dropGlide();
        animator_.setAnimations(state_->animations);
    }
}

void Character::setBaseSpeed(double speed) {
    if (speed < 0) {
        world_.ui.console.print("Character - Base speed cannot be negative, default to zero.");
    }
    baseSpeed_ = std::max(speed, 0.0);
}

// Rounded down to a whole number: a base speed of 245 gives a heavy hero 122.
double Character::xSpeed() const {
    return state_->runsAtHalfSpeed ? std::floor(baseSpeed_ / 2) : baseSpeed_;
}

void Character::setInvincible(bool invincible) {
    if (std::exchange(isInvincible_, invincible) == invincible) {
        return;
    }
    if (invincible) {
        const auto blink = [this] { setAlpha(alpha() > 0 ? 0 : 1); };
        startTimer(kBlinkTimer, kBlinkPeriod, blink, zel::kForever);
    } else {
        stopTimer(kBlinkTimer);
        // The blink may have been stopped while the hero was transparent.
        setAlpha(1);
    }
}

// A jump or glide in progress is not ended here, so the next `update` puts its held vertical speed
// back and only the backward push remains.
void Character::damage() {
    body_.setLinearVelocity(kKnockBack);
    animator_.changeAnimation(&CharacterAnimations::damage, kDamageTime);
}

void Character::die(double verticalSpeed) {
    if (std::exchange(isDead_, true)) {
        return;
    }
    body_.setSensor(true);
    body_.setLinearVelocity({0, verticalSpeed});
    animator_.makeAnimation(&CharacterAnimations::damage);
}

void Character::disable() {
    // Must come first, since `reset` ends by calling `enable`, which would undo the steps below.
    reset();
    body_.setActive(false);
    body_.setType(engine::BodyType::Static);
    animator_.showFlat();
}

void Character::enable() {
    body_.setActive(true);
    body_.setType(engine::BodyType::Dynamic);
    animator_.showUpright();
}

// The flag is cleared first because `setup` skips a dead hero. Landing before `setup` makes
// running the current animation, which `setup` then plays in the initial state's art.
void Character::reset() {
    isDead_ = false;
    baseSpeed_ = kInitialBaseSpeed;
    loadState(configuration_.initialState);
    flight_.land();
    setup();
    setInvincible(false);
    enable();
}

} // namespace game
