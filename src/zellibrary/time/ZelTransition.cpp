/*
 * Starts the engine's transitions and records their handles, so that `cancelAll` can end the
 * registered ones. Each starter hands its arguments to the engine, passes the resulting handle
 * through the registry and returns it to the caller. Colour has its own path, as a step function
 * run by `animate`.
 */
#include "zellibrary/time/ZelTransition.hpp"

#include "engine/display/Shape.hpp"

#include <cmath>

namespace zel {

using engine::DisplayObject;
using engine::Handle;
using engine::Timing;

Handle ZelTransition::to(DisplayObject& target, const engine::Properties& values, Timing timing,
                         Registration registration) {
    return registry_.add(transitions_.to(target, values, std::move(timing)), registration);
}

Handle ZelTransition::from(DisplayObject& target, const engine::Properties& values, Timing timing,
                           Registration registration) {
    return registry_.add(transitions_.from(target, values, std::move(timing)), registration);
}

Handle ZelTransition::crossFade(DisplayObject& out, DisplayObject& in, Timing timing,
                                Registration registration) {
    return registry_.add(transitions_.crossFade(out, in, std::move(timing)), registration);
}

Handle ZelTransition::animate(DisplayObject& target, std::function<void(double)> step,
                              Timing timing, Registration registration) {
    return registry_.add(transitions_.animate(target, std::move(step), std::move(timing)),
                         registration);
}

Handle ZelTransition::colorTransition(engine::Shape& target,
                                      const ColorTransitionOptions& options) {
    // The colours are copied because `options` may be a default temporary, which is gone before a
    // later frame runs the step. The target is captured by reference.
    auto recolor = [&target, start = options.from, end = options.to](double step) {
        // Each channel is mixed separately: from 1 to 0, a step of 0.25 gives 0.75. A curve that
        // overshoots to 1.1 gives about -0.1, as nothing is clamped here.
        target.setFillColor({std::lerp(start.r, end.r, step), std::lerp(start.g, end.g, step),
                             std::lerp(start.b, end.b, step), std::lerp(start.a, end.a, step)});
    };
    return animate(target, recolor,
                   {.time = options.time, .delay = options.delay, .easing = options.easing},
                   Registration::Unregistered);
}

} // namespace zel
