#pragma once

#include "engine/core/Clock.hpp"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Console;
class Files;

struct LocalNotification {
    std::string alert;
    int badge = 0; ///< Put on the application's icon when the notification falls due.
    std::string sound;
};

/// Reminders, and the number on the application's icon. Both outlive the process in a small local
/// file; nothing is shown.
class LocalNotifications {
public:
    /// Beyond this many, those furthest ahead are dropped.
    static constexpr std::size_t kMaxScheduled = 64;

    struct Reminder {
        LocalNotification notification;
        Timestamp due = 0;
        std::chrono::seconds delay{0}; ///< How far ahead it was when it was scheduled.
    };

    LocalNotifications(const Files& files, const Clock& clock, Console& console);
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;
    ~LocalNotifications();

    void schedule(std::chrono::seconds delay, LocalNotification notification);
    void schedule(const DateTime& utcDate, LocalNotification notification);
    void cancelAll();
    /// Those not yet due, in the order they were scheduled.
    const std::vector<Reminder>& scheduled();

    int badge();
    void setBadge(int number);

    /// Writes the file if anything has changed. The engine calls it whenever it has left the
    /// application's callbacks, so a burst of changes costs one write.
    void save();

private:
    void load();
    void deliverDue();

    std::filesystem::path file_;
    const Clock& clock_;
    Console& console_;
    std::vector<Reminder> reminders_;
    int badge_ = 0;
    bool changed_ = false;
};

} // namespace engine
