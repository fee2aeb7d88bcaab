/*
 * Flies the hero through a plan one frame at a time, and reports the narrowest gap and the fruit
 * touched. The constructor sorts the seen bodies into hazards and fruit; `of` moves the hero and
 * asks `clearanceAt` for the gap after each step. y grows downward, so jumps have negative speeds.
 * Outcomes compare by clearance first, then by fruit.
 */
#include "player/Forecast.hpp"

#include "engine/core/Time.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace player {
namespace {

using engine::Bounds;
using engine::Vec2;

// Units and seconds.
constexpr double kStep = 1.0 / engine::kFramesPerSecond;
constexpr double kGravity = 900;
// Once the finger no longer holds the speed, a jump rises about 320 * 320 / (2 * 900) = 57 units
// more. A heavy hero, at 2/3 of the speed, gets 4/9 of that, about 25.
constexpr double kFirstJump = -320;
constexpr double kSecondJump = -250;
constexpr double kHeavyJumpStrength = 2.0 / 3;

constexpr double kAmpleClearance = 12;
constexpr int kFramesToRecover = 4;

double distance(Vec2 point, const Bounds& box) {
    const Vec2 nearest{std::clamp(point.x, box.left, box.right),
                       std::clamp(point.y, box.top, box.bottom)};
    return (point - nearest).length();
}

/// A jump keeps its speed for one frame after the finger has come up.
std::optional<double> heldSpeed(const Plan& plan, int frame) {
    if (plan.isSecondHeld(frame) || plan.isSecondHeld(frame - 1)) {
        return kSecondJump;
    }
    if (plan.isFirstHeld(frame) || plan.isFirstHeld(frame - 1)) {
        return kFirstJump;
    }
    return std::nullopt;
}

} // namespace

bool Outcome::isSafe() const {
    return clearance >= kAmpleClearance;
}

Forecast::Forecast(const SeenBody& hero, std::span<const SeenBody> bodies, bool isHeavy)
    : hero_(hero), jumpStrength_(isHeavy ? kHeavyJumpStrength : 1) {
    // The copied bodies still view the caller's id strings, which have to outlive this object. An
    // unknown id counts as a hazard.
    for (const SeenBody& body : bodies) {
        if (body.id == "fruit" || body.id == "special") {
            fruit_.push_back(body);
        } else if (body.id != "character" && body.id != "platform") {
            hazards_.push_back(body);
        }
    }
}

Outcome Forecast::of(const Plan& plan, int frames) const {
    const double ground = hero_.bounds.center().y;
    const double radius = hero_.bounds.width() / 2;
    Vec2 position = hero_.bounds.center();
    Vec2 velocity{hero_.velocity.x, 0};
    std::vector<bool> isTaken(fruit_.size());
    // Starting at the cap makes all ample gaps equal, so that fruit decides between them.
    double clearance = kAmpleClearance;

    for (int frame = 0; frame < frames; ++frame) {
        if (const auto speed = heldSpeed(plan, frame)) {
            velocity.y = jumpStrength_ * *speed;
        }
        velocity.y += kGravity * kStep;
        position += velocity * kStep;
        if (position.y < ground) {
            // Every frame in the air pushes the end out: if the last one is frame 40, the loop
            // runs through frame 43 at least.
            frames = std::max(frames, frame + kFramesToRecover);
        } else {
            position.y = ground;
            velocity.y = 0;
        }
        clearance = std::min(clearance, clearanceAt(position, frame + 1) - radius);
        for (std::size_t i = 0; i < fruit_.size(); ++i) {
            isTaken[i] = isTaken[i] || distance(position, fruit_[i].bounds) < radius;
        }
    }
    return {.clearance = clearance, .fruit = static_cast<int>(std::ranges::count(isTaken, true))};
}

double Forecast::clearanceAt(Vec2 position, int frame) const {
    // Stays above the cap even after `of` subtracts the radius: for a width of 40, 52 - 20 = 32.
    double least = kAmpleClearance + hero_.bounds.width();
    for (const SeenBody& hazard : hazards_) {
        // Moving the hero back by the hazard's travel gives the same gap as moving the hazard on.
        const Vec2 relative = position - Vec2{hazard.velocity.x * kStep * frame, 0};
        if (hazard.id == "boss") {
            // He is round, and may still be dropping to the ground.
            const double radius = hazard.bounds.width() / 2;
            const Vec2 center{hazard.bounds.center().x, hero_.bounds.bottom - radius};
            least = std::min(least, (relative - center).length() - radius);
        } else {
            least = std::min(least, distance(relative, hazard.bounds));
        }
    }
    return least;
}

} // namespace player
