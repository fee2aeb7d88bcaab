/*
 * Moves an object's properties, and on request its body's velocity, a little at each frame.
 * Starting a tween makes a record, subscribes it to frame events and lists it as live. Each frame
 * then adds the scaled time since the last one, and once the delay is over writes the eased
 * progress and calls the listeners that are due. Completion, a missing target and an outside
 * cancel all end in `onCancel`, which drops the subscription and reports to the list.
 */
#include "zellibrary/time/ZelTransitionImproved.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Console.hpp"
#include "engine/core/Events.hpp"
#include "engine/physics/Body.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace zel {
namespace {

using engine::DisplayObject;
namespace easing = engine::easing;

/// Frame times are thirtieths of a second, whose sums fall a hair short of round figures.
constexpr Milliseconds kRoundingSlack{1e-6};

struct NamedCurve {
    std::string_view name;
    engine::Easing curve;
};

constexpr auto kCurves = std::to_array<NamedCurve>({
    {"linear", easing::linear},
    {"inQuad", easing::inQuad},
    {"outQuad", easing::outQuad},
    {"inOutQuad", easing::inOutQuad},
    {"inCubic", easing::inCubic},
    {"outCubic", easing::outCubic},
    {"inOutCubic", easing::inOutCubic},
    {"inQuart", easing::inQuart},
    {"outQuart", easing::outQuart},
    {"inOutQuart", easing::inOutQuart},
    {"inQuint", easing::inQuint},
    {"outQuint", easing::outQuint},
    {"inOutQuint", easing::inOutQuint},
    {"inExpo", easing::inExpo},
    {"outExpo", easing::outExpo},
    {"inOutExpo", easing::inOutExpo},
    {"inSine", easing::inSine},
    {"outSine", easing::outSine},
    {"inOutSine", easing::inOutSine},
    {"inCirc", easing::inCirc},
    {"outCirc", easing::outCirc},
    {"inOutCirc", easing::inOutCirc},
    {"inElastic", easing::inElastic},
    {"outElastic", easing::outElastic},
    {"inOutElastic", easing::inOutElastic},
    {"inBack", easing::inBack},
    {"outBack", easing::outBack},
    {"inOutBack", easing::inOutBack},
    {"inBounce", easing::inBounce},
    {"outBounce", easing::outBounce},
    {"inOutBounce", easing::inOutBounce},
});

} // namespace

engine::Easing easingNamed(std::string_view name) {
    const auto* found = std::ranges::find(kCurves, name, &NamedCurve::name);
    // The name must match exactly, capitals included; an unknown or empty one gives the linear
    // curve and no error.
    return found == kCurves.end() ? easing::linear : found->curve;
}

TweenRecord::TweenRecord(DisplayObject& target, const engine::Properties& values,
                         TweenParams params, Direction direction, Milliseconds now)
    : target_(target), params_(std::move(params)),
      motion_(direction == Direction::To ? engine::Motion::to(target, values, params_.delta)
                                         : engine::Motion::from(target, values, params_.delta)),
      prevTime_(now) {
    // Without a body `vx` and `vy` have no effect. The present velocity is read here, when the
    // tween is made, and not when its delay is over.
    if (const engine::Body* body = engine::Body::of(target)) {
        vx_ = span(body->linearVelocity().x, params_.vx, params_.delta, direction);
        vy_ = span(body->linearVelocity().y, params_.vy, params_.delta, direction);
    }
    if (direction == Direction::From) {
        // The start values are written at once, so the target does not show its old state during
        // the delay.
        write(target, 0);
    }
}

void TweenRecord::onCancel() {
    frames_.cancel();
    // The pointer is null until `start` has set it, so a record that is in no list has nothing to
    // report to.
    if (records_ != nullptr) {
        records_->noteEnded();
    }
}

std::optional<TweenRecord::Span> TweenRecord::span(double present, std::optional<double> value,
                                                   bool delta, Direction direction) {
    if (!value) {
        return std::nullopt;
    }
    // With a present value of 2 and a given 5, To runs from 2 to 5 and From runs from 5 to 2. With
    // delta the other end is 7.
    const double other = delta ? present + *value : *value;
    return direction == Direction::To ? Span{present, other} : Span{other, present};
}

void TweenRecord::step(Milliseconds frameTime, engine::Console& console) {
    // The previous time moves on even while paused. Otherwise the first frame after a pause of ten
    // seconds would add those ten seconds to the tween.
    const Milliseconds sinceLastFrame = frameTime - std::exchange(prevTime_, frameTime);
    if (paused_) {
        return;
    }
    // Runs at the first frame that is not paused, before the delay has passed. It is emptied
    // first, so it cannot run twice.
    if (const auto onStart = std::exchange(params_.onStart, {}); onStart && target_) {
        onStart(*target_);
    }
    // Tested after `onStart`, which may itself have removed the target.
    if (!target_) {
        console.print("Transition Warning: Object Missing. Cancelling transition.");
        cancel();
        return;
    }
    // The delay is compared with scaled time, so the scale changes it too: at scale 2, a delay of
    // 1000 ms is over after 500.
    timePassed_ += sinceLastFrame * timeScale_;
    if (const Milliseconds elapsed = timePassed_ - params_.delay; elapsed > kRoundingSlack) {
        advance(*target_, elapsed);
    }
}

void TweenRecord::advance(DisplayObject& target, Milliseconds elapsed) {
    // At 999.9999999 of 1000 ms the tween completes now and not a frame later. A time of zero
    // never enters this branch, so the divisions below are not by zero.
    if (elapsed + kRoundingSlack < params_.time) {
        reportFraction(target, (elapsed + kRoundingSlack) / params_.time);
        write(target, params_.transition(elapsed / params_.time));
        return;
    }
    // The end is written as exactly 1 and not through the curve, so the target lands on its end
    // values whatever the curve returns.
    write(target, 1);
    reportFraction(target, 1);
    // The fraction listener may have removed the target, so it is tested again. The tween is
    // cancelled only after this listener has run.
    if (params_.onComplete && target_) {
        params_.onComplete(target);
    }
    cancel();
}

void TweenRecord::reportFraction(DisplayObject& target, double fraction) {
    if (params_.onFrac.listener && fraction >= params_.onFrac.fraction) {
        // Emptied before the call, because later frames pass the fraction too. With 0.5 of 1000
        // ms, it is called at the first frame that reaches 500.
        std::exchange(params_.onFrac.listener, {})(target);
    }
}

void TweenRecord::write(DisplayObject& target, double progress) const {
    motion_.apply(target, progress);
    if (engine::Body* body = engine::Body::of(target); body != nullptr && (vx_ || vy_)) {
        const engine::Vec2 present = body->linearVelocity();
        // An axis without a span keeps the velocity that it has at this frame, so tweening `vx`
        // alone leaves falling to the physics.
        body->setLinearVelocity({vx_ ? std::lerp(vx_->start, vx_->end, progress) : present.x,
                                 vy_ ? std::lerp(vy_->start, vy_->end, progress) : present.y});
    }
}

Tween ZelTransitionImproved::to(DisplayObject& target, const engine::Properties& values,
                                TweenParams params) {
    return start(target, values, std::move(params), TweenRecord::Direction::To);
}

Tween ZelTransitionImproved::from(DisplayObject& target, const engine::Properties& values,
                                  TweenParams params) {
    return start(target, values, std::move(params), TweenRecord::Direction::From);
}

void ZelTransitionImproved::pauseAll() {
    // Paused tweens keep their subscription and their place in the list; `step` merely skips them.
    live_.forEachNewestFirst([](TweenRecord& tween) { tween.pause(); });
}

void ZelTransitionImproved::resumeAll() {
    live_.forEachNewestFirst([](TweenRecord& tween) { tween.resume(); });
}

Tween ZelTransitionImproved::start(DisplayObject& target, const engine::Properties& values,
                                   TweenParams params, TweenRecord::Direction direction) {
    // The present time is the record's first reference, so the first frame counts what has passed
    // since this call.
    const auto record =
        std::make_shared<TweenRecord>(target, values, std::move(params), direction, clock_.now());
    Tween tween(record);
    // From here on, a cancel is reported to the list of live tweens.
    record->records_ = &live_;
    record->frames_ =
        events_.listen<engine::FrameEvent>([this, tween](const engine::FrameEvent& frame) {
            if (const auto live = tween.record()) {
                live->step(frame.time, console_);
            }
        });
    live_.add(record);
    return tween;
}

} // namespace zel
