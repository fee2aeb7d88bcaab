#pragma once

#include "zellibrary/core/Time.hpp"
#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/ui/text/TextGroup.hpp"

#include <string>

namespace zel {

/// A number that runs to each new value in timed steps, such as a score. The library's cancel-all
/// of timers ends a count where it stands.
class CountingText : public TextGroup, public TimerControls {
public:
    static constexpr Milliseconds kStepTime{20};

    struct Number {
        double value = 0;
        /// As `formatNumber` takes it.
        std::string stringFormat = "%d";
    };

    CountingText(engine::Display& display, ZelTimer& timers, Number number, const Options& options);

    /// The number on show.
    double value() const { return number_.value; }
    const std::string& stringFormat() const { return number_.stringFormat; }
    std::string getLabel(double value) const;

    /// Counts on from the number on show, and takes the first step at once. Without a duration, or
    /// with steps shorter than a millisecond, that step is the only one.
    void setValue(double target, Milliseconds duration = {}, Milliseconds stepTime = kStepTime);

    void pause() { pauseAllTimers(); }
    void resume() { resumeAllTimers(); }
    /// Leaves the last step on show.
    void stop() { stopAllTimers(); }

private:
    struct Count {
        double target = 0;
        double increment = 0;
        double stepsLeft = 0; ///< A fraction of a step takes a whole one.
        Milliseconds stepTime{0};
    };

    void onRemoved() override { stop(); }
    void tick();

    Number number_;
    Count count_;
};

} // namespace zel
