/*
 * Shows a number and moves it to a target by equal increments. `setValue` plans the count and
 * takes the first step; each `tick` then shows a value and starts the timer for the next one.
 */
#include "zellibrary/ui/text/CountingText.hpp"

#include "zellibrary/ui/text/NumberFormat.hpp"

#include <utility>

namespace zel {

CountingText::CountingText(engine::Display& display, ZelTimer& timers, Number number,
                           const Options& options)
    : TextGroup(display, formatNumber(number.stringFormat, number.value), options),
      TimerControls(timers), number_(std::move(number)) {}

std::string CountingText::getLabel(double value) const {
    return formatNumber(number_.stringFormat, value);
}

void CountingText::setValue(double target, Milliseconds duration, Milliseconds stepTime) {
    const double steps = stepTime >= 1ms && duration > 0ms ? duration / stepTime : 1;
    // From 0 to 100 in 50 ms with 20 ms steps: 2.5 steps of 40 show 40, 80 and then 100.
    count_ = {target, (target - number_.value) / steps, steps, stepTime};
    // A timer left from an earlier count would also tick through the new `count_`.
    stop();
    tick();
}

void CountingText::tick() {
    const bool isLast = --count_.stepsLeft <= 0;
    // The last step takes the target itself, so rounding in the increments never shows.
    number_.value = isLast ? count_.target : number_.value + count_.increment;
    setText(getLabel(number_.value));
    if (!isLast) {
        startTimer(count_.stepTime, [this] { tick(); });
    }
}

} // namespace zel
