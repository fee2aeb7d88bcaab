#pragma once

#include "engine/core/ActivityList.hpp"
#include "engine/core/Easing.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Time.hpp"
#include "engine/display/Motion.hpp"

#include <cstddef>
#include <functional>

namespace engine {

class Clock;

struct Timing {
    Milliseconds time{500};
    Milliseconds delay{0};
    Easing easing = easing::linear;
    bool delta = false; ///< The values are offsets from the present ones.
    /// When the delay is over.
    std::function<void()> onStart;
    /// After the end values are written; never for a transition that was cancelled.
    std::function<void()> onComplete;
};

/// Animates properties on the game clock. A transition ends silently with its target, so its
/// callbacks may freely use that target.
///
///     transitions.to(label, {.y = 40, .alpha = 0}, {.time = 1s, .onComplete = ...});
class Transitions {
public:
    explicit Transitions(const Clock& clock);
    ~Transitions();

    /// The start values are read when the delay is over.
    Handle to(DisplayObject& target, const Properties& values, Timing timing = {});
    /// The target takes `values` now and comes back to where it was.
    Handle from(DisplayObject& target, const Properties& values, Timing timing = {});
    /// Fades `out` away while `in` appears.
    Handle crossFade(DisplayObject& out, DisplayObject& in, Timing timing = {});
    /// For anything else: calls `step` each frame with the eased progress, last with exactly 1.
    Handle animate(DisplayObject& target, std::function<void(double)> step, Timing timing = {});

    void advance();
    void cancelAll();
    std::size_t activeCount() const;

private:
    class Transition;

    const Clock& clock_;
    ActivityList<Transition> running_;
};

} // namespace engine
