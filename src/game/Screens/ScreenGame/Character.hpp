#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Touch.hpp"
#include "game/NamedTimers.hpp"
#include "game/Screens/ScreenGame/CharacterAnimator.hpp"
#include "game/Screens/ScreenGame/CharacterConfiguration.hpp"
#include "game/Screens/ScreenGame/CharacterFlight.hpp"

#include <string_view>

namespace engine {
class Body;
struct CollisionEvent;
} // namespace engine

namespace game {

struct World;

/// The hero. Its owner hands it touches and calls `update` every frame; it lands by itself on
/// whatever has the id `PlatformId`, unless it meets it on the way up. Its timers and animations go
/// on while the run is paused.
class Character : public engine::Group, public NamedTimers {
public:
    static constexpr double kDeathHop = -250;

    Character(const World& world, const CharacterConfiguration& configuration);

    /// Nubo for a name that is none of the four.
    static Character& newForName(engine::Group& parent, const World& world, std::string_view name);

    void update();
    void touch(const engine::TouchEvent& event);

    std::string_view state() const { return stateName_; }
    /// Changes state in a puff of smoke. Unless forced, the present state changes nothing.
    void setState(std::string_view name, bool force = false);

    /// Units per second. A heavy hero runs at half of it.
    void setBaseSpeed(double speed);
    /// The speed that the hero works up to, and never exceeds.
    double xSpeed() const;

    bool isInvincible() const { return isInvincible_; }
    /// The hero only blinks; what that protects from is the run's affair.
    void setInvincible(bool invincible);
    /// Throws the hero back.
    void damage();

    bool isDead() const { return isDead_; }
    /// The hero hops and drops out of the world. Only `reset` brings it back.
    void die(double verticalSpeed = kDeathHop);

    /// Flattens the hero where it is, out of reach of everything, until its animation ends.
    void disable();
    /// Stands a flattened hero up, to gather speed from a standstill.
    void enable();

    /// Alive, upright, not blinking and in the initial state. Position and velocity stay, and a
    /// damage animation runs to its end.
    void reset();

private:
    /// Cancelling a change of animation would leave the hero in it for good.
    using NamedTimers::stopAllTimers;

    void loadState(std::string_view name);
    void setup();
    void runForward();
    void collision(const engine::CollisionEvent& event);

    const World& world_;
    const CharacterConfiguration& configuration_;
    engine::Body& body_;
    CharacterAnimator animator_;
    CharacterFlight flight_;
    std::string_view stateName_;
    const CharacterState* state_ = nullptr;
    double baseSpeed_ = 0;
    bool isInvincible_ = false;
    bool isDead_ = false;
};

} // namespace game
