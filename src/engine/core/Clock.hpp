#pragma once

#include "engine/core/Time.hpp"

#include <cstdint>
#include <optional>

namespace engine {

/// Whole seconds since 1970-01-01 00:00:00 UTC.
using Timestamp = std::int64_t;

/// A moment on the calendar.
struct DateTime {
    int year = 1970;
    int month = 1; ///< From 1.
    int day = 1;   ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0; ///< 1 is Sunday, 7 is Saturday. Ignored on input.

    constexpr bool operator==(const DateTime&) const = default;
};

DateTime toLocalDate(Timestamp time);
DateTime toUtcDate(Timestamp time);
/// Fields beyond their range carry over, so day 32 of January is the first of February.
Timestamp fromLocalDate(const DateTime& date);
Timestamp fromUtcDate(const DateTime& date);

/// The game clock and the calendar.
class Clock {
public:
    /// With `simulatedLaunch` the calendar starts there and follows the game clock; without it the
    /// calendar is the machine's.
    explicit Clock(std::optional<Timestamp> simulatedLaunch) : simulatedLaunch_(simulatedLaunch) {}

    /// Game time since launch. It stands still while the application is suspended.
    Milliseconds now() const { return now_; }
    Timestamp time() const;
    DateTime localDate() const { return toLocalDate(time()); }

    /// For the frame loop and the timers. The clock never runs backwards.
    void advanceTo(Milliseconds time);
    /// Moves a simulated calendar, in either direction, without touching the game clock.
    void shiftCalendar(std::chrono::seconds offset);

private:
    std::optional<Timestamp> simulatedLaunch_;
    Milliseconds now_{0};
};

} // namespace engine
