/*
 * Converts between timestamps and calendar fields, and keeps a game clock that moves only when
 * told to. A simulated calendar is the launch time plus the game time, so it stands still whenever
 * the game clock does; otherwise the system's time is used.
 */
#include "engine/core/Clock.hpp"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

constexpr int kTmBaseYear = 1900;

// The C library counts years from 1900, and months and weekdays from 0: 2024 is stored as 124, and
// Sunday as 0 becomes 1.
DateTime fromTm(const std::tm& fields) {
    return {
        .year = fields.tm_year + kTmBaseYear,
        .month = fields.tm_mon + 1,
        .day = fields.tm_mday,
        .hour = fields.tm_hour,
        .minute = fields.tm_min,
        .second = fields.tm_sec,
        .weekday = fields.tm_wday + 1,
    };
}

std::tm toTm(const DateTime& date) {
    std::tm fields{};
    fields.tm_year = date.year - kTmBaseYear;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hour;
    fields.tm_min = date.minute;
    fields.tm_sec = date.second;
    fields.tm_isdst = -1; // The time zone decides whether summer time applies.
    return fields;
}

} // namespace

DateTime toLocalDate(Timestamp time) {
    const std::time_t moment = time;
    std::tm fields{};
    // A time that cannot be converted gives the default date, the start of 1970.
    return localtime_r(&moment, &fields) ? fromTm(fields) : DateTime{};
}

DateTime toUtcDate(Timestamp time) {
    const std::time_t moment = time;
    std::tm fields{};
    return gmtime_r(&moment, &fields) ? fromTm(fields) : DateTime{};
}

Timestamp fromLocalDate(const DateTime& date) {
    std::tm fields = toTm(date);
    return std::mktime(&fields);
}

Timestamp fromUtcDate(const DateTime& date) {
    std::tm fields = toTm(date);
    return timegm(&fields);
}

Timestamp Clock::time() const {
    using std::chrono::floor, std::chrono::seconds, std::chrono::system_clock;
    if (simulatedLaunch_) {
        // The tolerance lets a clock a hair short of a full second count as having reached it.
        return *simulatedLaunch_ + floor<seconds>(now_ + kTimeTolerance).count();
    }
    return system_clock::to_time_t(system_clock::now());
}

void Clock::advanceTo(Milliseconds time) {
    // An earlier time is ignored: at 500 ms, advancing to 300 leaves 500.
    now_ = std::max(now_, time);
}

void Clock::shiftCalendar(std::chrono::seconds offset) {
    // Moving the launch moves every later `time()` by the same amount. The machine's own calendar
    // is left alone.
    if (simulatedLaunch_) {
        *simulatedLaunch_ += offset.count();
    }
}

} // namespace engine
