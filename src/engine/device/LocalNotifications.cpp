#include "engine/device/LocalNotifications.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Json.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace {

using Reminder = LocalNotifications::Reminder;

constexpr std::string_view kFile = "notifications.json";

Json toJson(const Reminder& reminder) {
    return {{"due", reminder.due},
            {"seconds", reminder.delay.count()},
            {"alert", reminder.notification.alert},
            {"badge", reminder.notification.badge},
            {"sound", reminder.notification.sound}};
}

std::optional<Reminder> toReminder(const Json& record) {
    const Json& due = member(record, "due");
    const Json& seconds = member(record, "seconds");
    if (!due.is_number_integer() || !seconds.is_number_integer()) {
        return std::nullopt;
    }
    return Reminder{.notification = {.alert = asString(member(record, "alert")).value_or(""),
                                     .badge = asInt(member(record, "badge")).value_or(0),
                                     .sound = asString(member(record, "sound")).value_or("")},
                    .due = due.get<Timestamp>(),
                    .delay = std::chrono::seconds(seconds.get<Timestamp>())};
}

} // namespace

LocalNotifications::LocalNotifications(const Files& files, const Clock& clock, Console& console)
    : file_(files.path(kFile, Directory::Documents)), clock_(clock), console_(console) {
    load();
}

LocalNotifications::~LocalNotifications() {
    save();
}

void LocalNotifications::schedule(std::chrono::seconds delay, LocalNotification notification) {
    deliverDue();
    reminders_.push_back({std::move(notification), clock_.time() + delay.count(), delay});
    if (reminders_.size() > kMaxScheduled) {
        reminders_.erase(std::ranges::max_element(reminders_, {}, &Reminder::due));
    }
    changed_ = true;
}

void LocalNotifications::schedule(const DateTime& utcDate, LocalNotification notification) {
    schedule(std::chrono::seconds(fromUtcDate(utcDate) - clock_.time()), std::move(notification));
}

void LocalNotifications::cancelAll() {
    deliverDue();
    changed_ |= !reminders_.empty();
    reminders_.clear();
}

const std::vector<Reminder>& LocalNotifications::scheduled() {
    deliverDue();
    return reminders_;
}

int LocalNotifications::badge() {
    deliverDue();
    return badge_;
}

void LocalNotifications::setBadge(int number) {
    changed_ |= number != badge();
    badge_ = number;
}

void LocalNotifications::save() {
    if (!std::exchange(changed_, false)) {
        return;
    }
    Json document{{"badge", badge_}, {"scheduled", Json::array()}};
    for (const Reminder& reminder : reminders_) {
        document["scheduled"].push_back(toJson(reminder));
    }
    if (!replaceFile(file_, toJsonText(document))) {
        console_.print("notifications: cannot write " + file_.string());
    }
}

void LocalNotifications::load() {
    const Json document = parseJson(readFile(file_).value_or("")).value_or(Json());
    badge_ = asInt(member(document, "badge")).value_or(0);
    for (const Json& record : asArray(member(document, "scheduled"))) {
        if (auto reminder = toReminder(record); reminder && reminders_.size() < kMaxScheduled) {
            reminders_.push_back(std::move(*reminder));
        }
    }
}

/// Nothing is shown, so this can wait until somebody looks. The last to fall due sets the badge.
void LocalNotifications::deliverDue() {
    const Timestamp now = clock_.time();
    while (!reminders_.empty()) {
        const auto next = std::ranges::min_element(reminders_, {}, &Reminder::due);
        if (next->due > now) {
            return;
        }
        badge_ = next->notification.badge;
        reminders_.erase(next);
        changed_ = true;
    }
}

} // namespace engine
