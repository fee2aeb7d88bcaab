#pragma once

#include "engine/core/Handle.hpp"
#include "zellibrary/online/ZelLocalNotifications.hpp"

#include <string_view>

namespace engine {
class Clock;
class Console;
class EventChannel;
} // namespace engine

namespace game {

inline constexpr std::string_view kBasicReminder = "BasicLocalNotification";
inline constexpr std::string_view kBaturdayReminder = "Baturday";

/// Calls the player back after one, six and seven days, and on Saturday. Every start and resume
/// schedules them afresh, so a player who comes daily never gets the first three.
class Reminders {
public:
    Reminders(zel::ZelLocalNotifications& notifications, engine::EventChannel& events,
              const engine::Clock& clock, engine::Console& console);
    Reminders(const Reminders&) = delete;
    Reminders& operator=(const Reminders&) = delete;

private:
    void reschedule();

    zel::ZelLocalNotifications& notifications_;
    const engine::Clock& clock_;
    engine::Console& console_;
    engine::Subscription listener_;
};

} // namespace game
