/*
 * Looks up a notification's options by title and hands them to the device's service, either after
 * a delay, with optional repeats, or for a given date. The player's switch is cached in isEnabled_
 * and written to the settings when it is set. Only registerIfEnabled consults it; the other ways
 * of scheduling go ahead regardless.
 */
#include "zellibrary/online/ZelLocalNotifications.hpp"

#include "engine/core/Json.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <fmt/format.h>

#include <utility>

namespace zel {
namespace {

constexpr std::string_view kEnabledKey = "kZelLocalNotificationsEnabled";

} // namespace

ZelLocalNotifications::ZelLocalNotifications(engine::LocalNotifications& service,
                                             const engine::Clock& clock, ZelSettingsFile& settings,
                                             Config config)
    : service_(service), clock_(clock), settings_(settings), config_(std::move(config)) {
    initEnableLocalNotifications();
}

void ZelLocalNotifications::registerNotification(std::string_view title, std::chrono::seconds delay,
                                                 Repeats repeats) {
    // Looked up before anything is scheduled, so an unknown title leaves nothing half done.
    const engine::LocalNotification& options = getOptionsOfNotif(title);
    service_.schedule(delay, options);
    if (!repeats.interval) {
        return;
    }
    // Each repeat is counted from the first notification: a delay of 60 s, an interval of 3600 s
    // and a count of 2 give 60, 3660 and 7260 s. A count of zero or less adds none.
    for (int i = 1; i <= repeats.count; ++i) {
        service_.schedule(delay + *repeats.interval * i, options);
    }
}

void ZelLocalNotifications::registerIfEnabled(std::string_view title, std::chrono::seconds delay,
                                              Repeats repeats) {
    if (isEnabled_) {
        registerNotification(title, delay, repeats);
    }
}

void ZelLocalNotifications::registerUTC(std::string_view title, const engine::DateTime& date) {
    service_.schedule(date, getOptionsOfNotif(title));
}

bool ZelLocalNotifications::initEnableLocalNotifications() {
    isEnabled_ = engine::asBool(settings_.read(kEnabledKey)).value_or(true);
    return isEnabled_;
}

// With force, an unchanged switch is stored again, and one that is off cancels again. Turning it
// on does not bring back what was cancelled.
void ZelLocalNotifications::setEnableLocalNotifications(bool enabled, bool force) {
    if (enabled == isEnabled_ && !force) {
        return;
    }
    isEnabled_ = enabled;
    settings_.write(kEnabledKey, enabled);
    if (!enabled) {
        unregisterAll();
    }
}

// The reference points into config_, so it holds only as long as that entry does. The last line
// relies on fail not returning.
const engine::LocalNotification&
ZelLocalNotifications::getOptionsOfNotif(std::string_view title) const {
    const auto found = config_.find(title);
    if (found == config_.end()) {
        fail("ZelLocalNotifications", "getOptionsOfNotif",
             fmt::format("Local Notification not found for title '{}'!", title));
    }
    return found->second;
}

} // namespace zel
