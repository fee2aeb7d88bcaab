#include "player/Player.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace player {
namespace {

// Spans of time, in frames.
constexpr int kAlertness = 22;
constexpr int kForesight = 34;
constexpr int kLastMoment = 4;
constexpr int kTakeOff = 3;

/// A hero that has stopped gaining speed below this is heavy.
constexpr double kSlowestRun = 190;
/// A hard landing bounces the hero up by a few units, where it can jump already.
constexpr double kGroundTolerance = 12;
/// A hero that comes down faster than this touches the floor only in the next step, and until then
/// has no jump left.
constexpr double kLandingSpeed = 100;

constexpr auto kJumps = std::to_array<Plan>({
    {.hold = 2},
    {.hold = 5},
    {.hold = 7},
    {.hold = 7, .secondDelay = 2, .secondHold = 7},
    {.hold = 7, .secondDelay = 6, .secondHold = 7},
    {.hold = 7, .secondDelay = 10, .secondHold = 2},
    {.hold = 7, .secondDelay = 10, .secondHold = 7},
    {.hold = 7, .secondDelay = 14, .secondHold = 7},
    {.hold = 7, .secondDelay = 18, .secondHold = 7},
});

bool isOnGround(const SeenBody& hero, std::span<const SeenBody> bodies) {
    const auto floor = std::ranges::find(bodies, "platform", &SeenBody::id);
    return floor != bodies.end() && hero.bounds.bottom > floor->bounds.top - kGroundTolerance &&
           hero.velocity.y < kLandingSpeed;
}

/// With `isSingle`, among the jumps without a second press.
std::pair<Plan, Outcome> bestJump(const Forecast& forecast, int delay, bool isSingle = false) {
    std::optional<std::pair<Plan, Outcome>> best;
    for (Plan jump : kJumps) {
        if (isSingle && jump.secondHold > 0) {
            continue;
        }
        jump.delay = delay;
        const Outcome outcome = forecast.of(jump, kForesight + delay);
        if (!best || outcome > best->second) {
            best = {jump, outcome};
        }
    }
    return *best;
}

/// Nothing while it is better to run on. A hero that has come to rest in the gap between two floor
/// tiles has to hop out of it. Fruit is worth a single jump only: the second is kept for a boss who
/// may turn up behind meanwhile.
std::optional<Plan> choose(const Forecast& forecast, bool isStuck) {
    if (isStuck) {
        return kJumps.front();
    }
    if (forecast.of({}, kAlertness).clearance > 0) {
        const auto [jump, outcome] = bestJump(forecast, 0, true);
        const bool isWorthIt = outcome.isSafe() && outcome > forecast.of({}, kForesight) &&
                               forecast.of(jump, 2 * kForesight).isSafe();
        return isWorthIt ? std::optional(jump) : std::nullopt;
    }
    const auto [jump, outcome] = bestJump(forecast, 0);
    const bool isAtBest =
        outcome.clearance > 0 && outcome.clearance >= bestJump(forecast, 1).second.clearance;
    const bool isLastMoment = forecast.of({}, kLastMoment).clearance < 0;
    return isAtBest || isLastMoment ? std::optional(jump) : std::nullopt;
}

} // namespace

bool Player::decide(std::span<const SeenBody> bodies) {
    const auto hero = std::ranges::find(bodies, "character", &SeenBody::id);
    if (hero == bodies.end()) {
        plan_.reset();
        return false;
    }
    const double speed = hero->velocity.x;
    const bool isSteady = std::abs(std::exchange(lastSpeed_, speed) - speed) < 1;
    const bool isHeavy = isSteady && speed < kSlowestRun;
    const bool isStuck = isSteady && std::abs(speed) < 1;
    ++frameOfPlan_;
    if (isOnGround(*hero, bodies) && (!plan_ || frameOfPlan_ > kTakeOff)) {
        // A finger that is still down has to come up before it can press again.
        const bool wasDown = plan_ && plan_->isFirstHeld(frameOfPlan_ - 1);
        plan_ = wasDown ? std::nullopt : choose(Forecast(*hero, bodies, isHeavy), isStuck);
        frameOfPlan_ = 0;
    }
    return plan_ && (plan_->isFirstHeld(frameOfPlan_) || plan_->isSecondHeld(frameOfPlan_));
}

void Player::play(engine::Engine& engine) {
    std::vector<SeenBody> bodies;
    for (const engine::Body* body : engine.physics().bodies()) {
        if (body->isActive()) {
            bodies.push_back({body->object().id(), body->contentBounds(), body->linearVelocity()});
        }
    }
    const bool isDown = decide(bodies);
    if (std::exchange(isDown_, isDown) != isDown) {
        using Phase = engine::TouchEvent::Phase;
        engine.touch(isDown ? Phase::Began : Phase::Ended, kFinger);
    }
}

} // namespace player
