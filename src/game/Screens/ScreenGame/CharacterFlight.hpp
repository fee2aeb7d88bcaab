#pragma once

#include "engine/display/Touch.hpp"
#include "game/Screens/ScreenGame/CharacterConfiguration.hpp"

namespace engine {
class Body;
}

namespace zel {
class ZelAudio;
}

namespace game {

class CharacterAnimator;
class NamedTimers;

/// A hero's vertical motion, from the touch that starts a jump or a glide to the landing.
class CharacterFlight {
public:
    CharacterFlight(engine::Body& body, CharacterAnimator& animator, NamedTimers& timers,
                    zel::ZelAudio& audio)
        : body_(body), animator_(animator), timers_(timers), audio_(audio) {}

    void touch(engine::TouchEvent::Phase phase, const CharacterState& state);
    /// Once per frame: holds a jump or a glide against gravity.
    void update(const CharacterState& state);
    /// A platform has begun to touch the hero: a landing, unless he was going up. A jump begun as
    /// he meets the ground thus goes on, and counts as one.
    void meetPlatform();
    /// Both jumps are to be had again.
    void land();
    /// A jump goes on through a change of state; a glide is dropped.
    void dropGlide();

private:
    /// `Free` is on the ground, or off it without having jumped.
    enum class Phase { Free, Jumping, Gliding, Falling };

    void startJump(const CharacterState& state);
    void endJump();
    void startGlide(double glideSpeed);
    void endGlide();
    void hold(Phase phase, double speed);
    void release();
    void noteRise();

    engine::Body& body_;
    CharacterAnimator& animator_;
    NamedTimers& timers_;
    zel::ZelAudio& audio_;
    Phase phase_ = Phase::Free;
    int touchCount_ = 0; ///< The jumps and glides that have ended since the last landing.
    double heldSpeed_ = 0;
    /// Whether the hero went up into the world's latest step. Its contacts are told after it, once
    /// a jump begun at the ground has lifted him, or a landing has bounced him up.
    bool isRising_ = false;
};

} // namespace game
