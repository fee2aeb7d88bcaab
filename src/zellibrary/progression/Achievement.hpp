#pragma once

#include "engine/core/Json.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zel {

/// A demand on the values that one game event brings.
struct Condition {
    /// Values of different kinds are never equal, and neither is above the other.
    using Value = std::variant<double, bool, std::string>;

    enum class Comparison { Equal, NotEqual, Greater, GreaterOrEqual, Lower, LowerOrEqual };

    Value value; ///< The target.
    Comparison evalFunc = Comparison::GreaterOrEqual;
    bool cumulative = false; ///< Whether the sum of all values is compared, not the latest.
    bool persists = false;   ///< Whether its progress outlasts `clean`.
    double accumulatedValue = 0;
    bool completed = false; ///< By the latest comparison, so it can turn false again.

    void evaluate(const Value& eventValue);
    void clean();
};

/// By the name of the event that each listens to.
using Conditions = std::map<std::string, Condition, std::less<>>;
/// Groups that must be met one after another.
using SequentialConditions = std::vector<Conditions>;

struct Achievement {
    int level = 0;
    std::optional<std::string> achievementID; ///< On the game network.
    std::optional<std::string> facebookURL;
    std::optional<Conditions> conditions;
    std::optional<SequentialConditions> sequentialConditions;
    engine::Json details; ///< The game's own fields, such as a title.
    bool completed = false;
    bool open = false; ///< Whether it has ever been in the current set.

    std::set<std::string> eventNames() const;
    /// A group behind an unmet one hears nothing and loses its progress.
    void evaluate(std::string_view event, const Condition::Value& value);
    bool areConditionsMet() const;
    void clean();
};

// Progress in percent. A sum beyond the target of an unmet condition gives more than 100.

double getConditionCompletePercent(const Condition& condition);
double getConditionsCompletePercent(const Conditions& conditions);
double getSequentialConditionsCompletePercent(const SequentialConditions& groups);
double getAchievementCompletePercent(const Achievement& achievement);
/// Counts only the conditions that persist.
double getPersistAchievementCompletePercent(const Achievement& achievement);

} // namespace zel
