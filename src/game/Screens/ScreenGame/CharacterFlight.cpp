/*
 * Turns touches into vertical speed through a small state machine. A touch starts a jump or glide,
 * whose speed `update` sets anew each frame; letting go, or the jump timer, moves it to `Falling`
 * and adds to `touchCount_`. Landing returns to `Free` and clears the count.
 */
#include "game/Screens/ScreenGame/CharacterFlight.hpp"

#include "engine/physics/Body.hpp"
#include "game/NamedTimers.hpp"
#include "game/Screens/ScreenGame/CharacterAnimator.hpp"
#include "zellibrary/media/ZelAudio.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kJumpTimer = "jumpTimer";
constexpr int kTouchCountMax = 2;

void setVerticalSpeed(engine::Body& body, double speed) {
    body.setLinearVelocity({body.linearVelocity().x, speed});
}

} // namespace

// The count grows only when a jump or glide ends, so a touch's beginning and end normally agree on
// which of the two it is. If the timer has already ended the jump, the phase is `Falling` and
// letting go is ignored, or one jump would count twice.
void CharacterFlight::touch(engine::TouchEvent::Phase phase, const CharacterState& state) {
    const bool glides = state.glideSpeed && touchCount_ > 0;
    if (phase == engine::TouchEvent::Phase::Began) {
        glides ? startGlide(*state.glideSpeed) : startJump(state);
    } else if (phase == engine::TouchEvent::Phase::Ended && phase_ != Phase::Falling) {
        glides ? endGlide() : endJump();
    }
}

void CharacterFlight::update(const CharacterState& state) {
    if (phase_ == Phase::Jumping || phase_ == Phase::Gliding) {
        setVerticalSpeed(body_, heldSpeed_);
    } else if (phase_ == Phase::Falling && body_.linearVelocity().y > state.fallAnimationSpeed) {
        animator_.makeAnimation(&CharacterAnimations::fall);
    }
    noteRise();
}

void CharacterFlight::meetPlatform() {
    if (!isRising_) {
        land();
    }
}

void CharacterFlight::land() {
    phase_ = Phase::Free;
    touchCount_ = 0;
    animator_.makeAnimation(&CharacterAnimations::run);
}

// The dropped glide is not counted: a bat who turns heavy during his first glide has a count of 1,
// and still has his second jump.
void CharacterFlight::dropGlide() {
    if (phase_ == Phase::Gliding) {
        phase_ = Phase::Free;
    }
}

void CharacterFlight::startJump(const CharacterState& state) {
    if (touchCount_ >= kTouchCountMax) {
        return;
    }
    const bool isFirst = touchCount_ == 0;
    const JumpRule& jump = isFirst ? state.singleJump : state.doubleJump;
    audio_.playSound(isFirst ? kSoundJump1 : kSoundJump2);
    animator_.makeAnimation(isFirst ? &CharacterAnimations::singleJump
                                    : &CharacterAnimations::doubleJump);
    timers_.startTimer(kJumpTimer, jump.maxTime, [this] { endJump(); });
    hold(Phase::Jumping, jump.speed);
}

void CharacterFlight::endJump() {
    // Landing does not stop the timer, so this can be called with the hero already `Free`;
    // releasing then would cost him a jump.
    if (phase_ == Phase::Jumping) {
        timers_.stopTimer(kJumpTimer);
        release();
    }
}

void CharacterFlight::startGlide(double glideSpeed) {
    audio_.playSound(kSoundGlide);
    animator_.makeAnimation(&CharacterAnimations::doubleJump);
    hold(Phase::Gliding, glideSpeed);
}

void CharacterFlight::endGlide() {
    audio_.stopSound(kSoundGlide);
    if (phase_ == Phase::Gliding) {
        release();
    }
}

void CharacterFlight::hold(Phase phase, double speed) {
    phase_ = phase;
    heldSpeed_ = speed;
    setVerticalSpeed(body_, speed);
    noteRise();
}

void CharacterFlight::release() {
    phase_ = Phase::Falling;
    touchCount_ = std::min(touchCount_ + 1, kTouchCountMax);
}

void CharacterFlight::noteRise() {
    // Zero is not rising, so a hero running on level ground can land on the next platform.
    isRising_ = body_.linearVelocity().y < 0;
}

} // namespace game
