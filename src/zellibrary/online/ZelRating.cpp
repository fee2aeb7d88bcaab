#include "zellibrary/online/ZelRating.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Dialogs.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace zel {
namespace {

using engine::DateTime;
using engine::Json;

constexpr int kLaterButton = 1;
constexpr int kRateButton = 2;

/// A day may lie past its month's end, but no field of an honest date comes near this.
constexpr int kMaxDateField = 1'000'000;
constexpr std::array<std::pair<const char*, int DateTime::*>, 6> kDateFields{{
    {"year", &DateTime::year},
    {"month", &DateTime::month},
    {"day", &DateTime::day},
    {"hour", &DateTime::hour},
    {"minute", &DateTime::minute},
    {"second", &DateTime::second},
}};

Json toRecord(const DateTime& date) {
    Json record;
    for (const auto& [name, field] : kDateFields) {
        record[name] = date.*field;
    }
    return record;
}

std::optional<engine::Timestamp> momentOf(const Json& record) {
    DateTime date;
    for (const auto& [name, field] : kDateFields) {
        const auto value = engine::asInt(engine::member(record, name));
        if (!value || *value < -kMaxDateField || *value > kMaxDateField) {
            return std::nullopt;
        }
        date.*field = *value;
    }
    return engine::fromLocalDate(date);
}

} // namespace

ZelRating::ZelRating(Services services, ZelStore store, std::optional<Config> config)
    : services_(services), store_(store), isStored_(services.settings.read(kStatusKey).is_object()),
      status_(engine::asObject(services.settings.read(kStatusKey))) {
    engine::ensure(config.has_value(), "ERROR : configZelRating - configZelRating not found!");
    config_ = std::move(*config);
    init();
}

void ZelRating::init() {
    if (config_.daysToPrompt && !momentOf(engine::member(status_, kEventDays))) {
        resetDaysEvent();
    }
    useCounter_ =
        services_.events.listen<engine::SystemEvent>([this](const engine::SystemEvent& event) {
            if (event.isStartOrResume()) {
                logEvent(kEventUses);
            }
        });
}

std::optional<std::string> ZelRating::logEvent(std::string_view event,
                                               std::optional<double> value) {
    setStatus(event, value.value_or(valueOf(event).value_or(0) + 1));
    auto due = dueEvent();
    if (due) {
        displayRateAlert(*due);
    }
    return due;
}

void ZelRating::displayRateAlert(std::string_view event) {
    if (isRated()) {
        return;
    }
    services_.dialogs.showAlert({
        .title = config_.title,
        .message = config_.message,
        .buttons = {config_.rateLaterButton, config_.rateButton},
        .onAnswer = lifetime_.guard([this, name = std::string(event)](int button) {
            if (button == kLaterButton) {
                postpone(name);
            } else if (button == kRateButton) {
                rate();
            }
        }),
    });
}

void ZelRating::rate() {
    if (const auto page = store_.choose(config_.androidURL, config_.iOSURL, config_.amazonURL)) {
        services_.device.openUrl(*page);
    }
    isStored_ = true;
    setStatus(kApplicationRated, true);
}

void ZelRating::reset() {
    setStatus(kApplicationRated, false);
    resetDaysEvent();
    resetEvent(kEventUses);
    for (const auto& entry : config_.customEvents) {
        resetEvent(entry.first);
    }
}

void ZelRating::resetEvent(std::string_view event) {
    setStatus(event, nullptr);
}

void ZelRating::resetDaysEvent() {
    if (!config_.daysToPrompt) {
        resetEvent(kEventDays);
        return;
    }
    DateTime due = services_.clock.localDate();
    due.day += *config_.daysToPrompt;
    setStatus(kEventDays, toRecord(due));
}

bool ZelRating::isRated() const {
    return engine::asBool(engine::member(status_, kApplicationRated)).value_or(false);
}

std::optional<double> ZelRating::valueOf(std::string_view event) const {
    return engine::asNumber(engine::member(status_, event));
}

std::optional<std::string> ZelRating::dueEvent() const {
    if (isRated()) {
        return std::nullopt;
    }
    const auto dueDate = momentOf(engine::member(status_, kEventDays));
    if (dueDate && *dueDate <= services_.clock.time()) {
        return std::string(kEventDays);
    }
    if (config_.usesToPrompt && valueOf(kEventUses) == *config_.usesToPrompt) {
        return std::string(kEventUses);
    }
    for (const auto& [event, prompting] : config_.customEvents) {
        const auto value = valueOf(event);
        if (value && std::ranges::count(prompting, *value) > 0) {
            return event;
        }
    }
    return std::nullopt;
}

void ZelRating::postpone(std::string_view event) {
    if (event == kEventDays) {
        resetDaysEvent();
    } else {
        resetEvent(event);
    }
}

void ZelRating::setStatus(std::string_view key, Json value) {
    if (value.is_null()) {
        status_.erase(std::string(key));
    } else {
        status_[std::string(key)] = std::move(value);
    }
    if (isStored_) {
        services_.settings.write(kStatusKey, status_);
    }
}

} // namespace zel
