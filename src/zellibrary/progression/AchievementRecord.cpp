#include "zellibrary/progression/AchievementRecord.hpp"

#include "zellibrary/core/ZelTable.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace zel {
namespace {

using engine::asBool;
using engine::Json;
using engine::member;

/// In the order of `Condition::Comparison`.
constexpr std::array<std::string_view, 6> kComparisonNames{"evalEqual",   "evalNotEqual",
                                                           "evalGreater", "evalGreaterOrEqual",
                                                           "evalLower",   "evalLowerOrEqual"};

constexpr std::array kOwnFields{"level",     "achievementID",        "facebookURL", "conditions",
                                "completed", "sequentialConditions", "open"};

template <class Field, class Saved>
void takeOver(Field& field, std::optional<Saved> saved) {
    if (saved) {
        field = std::move(*saved);
    }
}

std::optional<Condition::Comparison> asComparison(const Json& value) {
    const auto* found = std::ranges::find(kComparisonNames, engine::asString(value).value_or(""));
    if (found == kComparisonNames.end()) {
        return std::nullopt;
    }
    return static_cast<Condition::Comparison>(found - kComparisonNames.begin());
}

void read(const Json& record, Condition& condition) {
    const Json& target = member(record, "value");
    takeOver(condition.value, engine::asNumber(target));
    takeOver(condition.value, asBool(target));
    takeOver(condition.value, engine::asString(target));
    takeOver(condition.evalFunc, asComparison(member(record, "evalFunc")));
    takeOver(condition.cumulative, asBool(member(record, "cumulative")));
    takeOver(condition.persists, asBool(member(record, "persists")));
    takeOver(condition.accumulatedValue, engine::asNumber(member(record, "accumulatedValue")));
    takeOver(condition.completed, asBool(member(record, "completed")));
}

void read(const Json& record, Conditions& conditions) {
    for (const auto& [event, condition] : engine::asObject(record).items()) {
        if (condition.is_object()) {
            read(condition, conditions[event]);
        }
    }
}

void read(const Json& list, SequentialConditions& groups) {
    groups.resize(std::max(groups.size(), list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        read(list[i], groups[i]);
    }
}

template <class Part>
void readPart(const Json& saved, Json::value_t shape, std::optional<Part>& part) {
    if (saved.type() == shape) {
        read(saved, part ? *part : part.emplace());
    }
}

void write(const Condition& condition, Json& record) {
    table::makeObject(record).update({
        {"value", std::visit([](const auto& value) { return Json(value); }, condition.value)},
        {"evalFunc", kComparisonNames.at(static_cast<std::size_t>(condition.evalFunc))},
        {"cumulative", condition.cumulative},
        {"persists", condition.persists},
        {"accumulatedValue", condition.accumulatedValue},
        {"completed", condition.completed},
    });
}

void write(const Conditions& conditions, Json& record) {
    table::makeObject(record);
    for (const auto& [event, condition] : conditions) {
        write(condition, record[event]);
    }
}

void write(const SequentialConditions& groups, Json& list) {
    table::makeArray(list);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        write(groups[i], list[i]);
    }
}

void write(const std::string& text, Json& value) {
    value = text;
}

template <class Part>
void writePart(const std::optional<Part>& part, Json& record, const char* key) {
    if (part) {
        write(*part, record[key]);
    }
}

} // namespace

Achievement readAchievement(const Json& record, Achievement configured) {
    Achievement achievement = std::move(configured);
    takeOver(achievement.level, engine::asInt(member(record, "level")));
    takeOver(achievement.achievementID, engine::asString(member(record, "achievementID")));
    takeOver(achievement.facebookURL, engine::asString(member(record, "facebookURL")));
    readPart(member(record, "conditions"), Json::value_t::object, achievement.conditions);
    readPart(member(record, "sequentialConditions"), Json::value_t::array,
             achievement.sequentialConditions);
    takeOver(achievement.completed, asBool(member(record, "completed")));
    takeOver(achievement.open, asBool(member(record, "open")));

    table::merge(table::makeObject(achievement.details), record);
    for (const char* field : kOwnFields) {
        achievement.details.erase(field);
    }
    return achievement;
}

void writeAchievement(const Achievement& achievement, Json& record) {
    table::merge(table::makeObject(record), achievement.details);
    record["level"] = achievement.level;
    writePart(achievement.achievementID, record, "achievementID");
    writePart(achievement.facebookURL, record, "facebookURL");
    writePart(achievement.conditions, record, "conditions");
    writePart(achievement.sequentialConditions, record, "sequentialConditions");
    record["completed"] = achievement.completed;
    record["open"] = achievement.open;
}

} // namespace zel
