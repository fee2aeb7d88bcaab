/*
 * Runs timed changes of display objects. The public calls each wrap their change in a step
 * function of progress, and animate() turns it into a Transition that is added to running_ and
 * handed to the target. advance() then passes the clock's time to the running transitions, which
 * wait out their delay, ease the progress and finish at exactly 1.
 */
#include "engine/display/Transitions.hpp"

#include "engine/core/Clock.hpp"
#include "engine/display/DisplayObject.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Transitions::Transition : public Activity {
public:
    // The delay is read before timing is moved from, because start_ is declared ahead of timing_.
    Transition(Milliseconds now, std::function<void(double)> step, Timing timing)
        : start_(now + timing.delay), step_(std::move(step)), timing_(std::move(timing)) {}

    void advance(Milliseconds now) {
        const Milliseconds elapsed = now - start_;
        if (elapsed + kTimeTolerance < 0ms) {
            return;
        }
        // Emptied as it is taken, so it runs once. It may cancel this transition, hence the test
        // that follows.
        if (const auto onStart = std::exchange(timing_.onStart, nullptr)) {
            onStart();
        }
        if (!isActive()) {
            return;
        }
        // A time of 0 goes straight to finish() and is never divided by. The tolerance can let
        // elapsed be slightly negative, which the lower limit of 0 absorbs.
        if (elapsed + kTimeTolerance < timing_.time) {
            step_(timing_.easing(std::max(0.0, elapsed / timing_.time)));
        } else {
            finish();
        }
    }

private:
    void finish() {
        // Passes 1 without the easing, so the end values do not depend on what the curve gives
        // there.
        step_(1);
        if (isActive()) {
            // Cancelled first, so onComplete already finds the transition inactive. If the last
            // step cancelled it, onComplete is not called.
            cancel();
            if (timing_.onComplete) {
                timing_.onComplete();
            }
        }
    }

    Milliseconds start_;
    std::function<void(double)> step_;
    Timing timing_;
};

Transitions::Transitions(const Clock& clock) : clock_(clock) {}

Transitions::~Transitions() = default;

Handle Transitions::to(DisplayObject& target, const Properties& values, Timing timing) {
    auto step = [&target, values, delta = timing.delta,
                 motion = std::optional<Motion>()](double progress) mutable {
        if (!motion) {
            // Built at the first step, not at the call, so that after a delay the motion sets out
            // from the state the target has by then.
            motion = Motion::to(target, values, delta);
        }
        motion->apply(target, progress);
    };
    return animate(target, std::move(step), std::move(timing));
}

Handle Transitions::from(DisplayObject& target, const Properties& values, Timing timing) {
    const Motion motion = Motion::from(target, values, timing.delta);
    // Shows the starting values at once, even if a delay is still to pass. The motion must be
    // built before this changes the target.
    motion.apply(target, 0);
    return animate(
        target, [&target, motion](double progress) { motion.apply(target, progress); },
        std::move(timing));
}

Handle Transitions::crossFade(DisplayObject& out, DisplayObject& in, Timing timing) {
    in.setAlpha(0);
    in.setVisible(true);
    // The transition is tied to the object fading in, so the other may go earlier and is checked
    // at each step. From an alpha of 0.8 it is at 0.4 halfway.
    auto step = [&in, fading = Ref<>(out), startAlpha = out.alpha()](double progress) {
        in.setAlpha(progress);
        if (fading) {
            fading->setAlpha(startAlpha * (1 - progress));
        }
    };
    return animate(in, std::move(step), std::move(timing));
}

Handle Transitions::animate(DisplayObject& target, std::function<void(double)> step,
                            Timing timing) {
    Handle handle = running_.add(
        std::make_shared<Transition>(clock_.now(), std::move(step), std::move(timing)));
    // The step functions hold the target by plain reference and must not run after it is gone, so
    // the target is given the handle.
    target.keep(handle);
    return handle;
}

void Transitions::advance() {
    // The clock is read once, so transitions started together stay in step.
    running_.forEach([now = clock_.now()](Transition& transition) { transition.advance(now); });
}

void Transitions::cancelAll() {
    running_.cancelAll();
}

std::size_t Transitions::activeCount() const {
    return running_.activeCount();
}

} // namespace engine
