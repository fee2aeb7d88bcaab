/*
 * Replaces the whole set of local notifications each time the game starts or resumes, counting
 * every delay from that moment. The constructor only subscribes; the system event does the rest,
 * clearing the badge and then calling reschedule.
 */
#include "game/Reminders.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Console.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "game/Constants.hpp"

#include <array>
#include <chrono>
#include <string>

namespace game {
namespace {

using std::chrono::days, std::chrono::hours, std::chrono::minutes, std::chrono::seconds;

constexpr std::array kBasicDelays{days(1), days(6), days(7)};
constexpr hours kBaturdayHour{11};

/// By the clock's face, so a change of summer time in between shifts it by an hour. On a Saturday
/// it is the next one's.
seconds untilBaturday(const engine::DateTime& now) {
    const days ahead =
        now.weekday == kBaturday ? std::chrono::weeks(1) : days(kBaturday - now.weekday);
    // Weekday 5 at 14:30 gives 2 days + 11 h - 14.5 h = 44.5 h, or 160200 seconds. The result
    // stays positive: even a second before Saturday begins, 11 hours and a second remain.
    return ahead + kBaturdayHour - (hours(now.hour) + minutes(now.minute) + seconds(now.second));
}

} // namespace

Reminders::Reminders(zel::ZelLocalNotifications& notifications, engine::EventChannel& events,
                     const engine::Clock& clock, engine::Console& console)
    : notifications_(notifications), clock_(clock), console_(console) {
    listener_ = events.listen<engine::SystemEvent>([this](const engine::SystemEvent& event) {
        if (event.isStartOrResume()) {
            notifications_.clearBadge();
            reschedule();
        }
    });
}

void Reminders::reschedule() {
    // The old set has to go first, or reminders counted from an earlier visit would remain beside
    // the new ones.
    notifications_.unregisterAll();
    for (const days delay : kBasicDelays) {
        notifications_.registerNotification(kBasicReminder, delay);
    }
    const seconds delay = untilBaturday(clock_.localDate());
    console_.print(std::to_string(delay.count()));
    notifications_.registerNotification(kBaturdayReminder, delay);
}

} // namespace game
