#pragma once

#include "engine/core/Clock.hpp"
#include "engine/device/LocalNotifications.hpp"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

class ZelSettingsFile;

/// Schedules the device's local notifications by their configured titles, and keeps the player's
/// switch for them. Scheduling a title that is not configured throws.
class ZelLocalNotifications {
public:
    using Config = std::map<std::string, engine::LocalNotification, std::less<>>;

    /// Further notifications after the first; none without an interval.
    struct Repeats {
        int count;
        std::optional<std::chrono::seconds> interval;
    };

    ZelLocalNotifications(engine::LocalNotifications& service, const engine::Clock& clock,
                          ZelSettingsFile& settings, Config config);

    /// Whatever the switch says.
    void registerNotification(std::string_view title, std::chrono::seconds delay,
                              Repeats repeats = {});
    void registerIfEnabled(std::string_view title, std::chrono::seconds delay,
                           Repeats repeats = {});
    void registerUTC(std::string_view title, const engine::DateTime& date);
    void unregisterAll() { service_.cancelAll(); }
    void clearBadge() { service_.setBadge(0); }

    static engine::DateTime formatUTCDate(engine::Timestamp time) {
        return engine::toUtcDate(time);
    }
    engine::DateTime getUTCDate() const { return formatUTCDate(clock_.time()); }

    /// Reads the switch from the settings, where absent means on. The constructor calls it.
    bool initEnableLocalNotifications();
    bool getEnableLocalNotifications() const { return isEnabled_; }
    /// Turning it off cancels all. Without `force`, does nothing when the switch is already so.
    void setEnableLocalNotifications(bool enabled, bool force = false);

private:
    const engine::LocalNotification& getOptionsOfNotif(std::string_view title) const;

    engine::LocalNotifications& service_;
    const engine::Clock& clock_;
    ZelSettingsFile& settings_;
    Config config_;
    bool isEnabled_ = true;
};

} // namespace zel
