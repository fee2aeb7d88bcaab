#include "zellibrary/progression/Achievement.hpp"

#include <algorithm>
#include <compare>

namespace zel {
namespace {

constexpr double kComplete = 100;

bool holds(const Condition::Value& value, Condition::Comparison comparison,
           const Condition::Value& target) {
    using enum Condition::Comparison;
    const std::partial_ordering order =
        value.index() == target.index() ? value <=> target : std::partial_ordering::unordered;
    switch (comparison) {
    case Equal: return std::is_eq(order);
    case NotEqual: return std::is_neq(order);
    case Greater: return std::is_gt(order);
    case GreaterOrEqual: return std::is_gteq(order);
    case Lower: return std::is_lt(order);
    case LowerOrEqual: return std::is_lteq(order);
    }
    return false;
}

void evaluateEntry(Conditions& conditions, std::string_view event, const Condition::Value& value) {
    if (const auto found = conditions.find(event); found != conditions.end()) {
        found->second.evaluate(value);
    }
}

bool areMet(const Conditions& conditions) {
    return std::ranges::all_of(conditions,
                               [](const auto& entry) { return entry.second.completed; });
}

void cleanAll(Conditions& conditions) {
    for (auto& entry : conditions) {
        entry.second.clean();
    }
}

/// Visits the plain conditions and every group.
template <class AnyAchievement, class Visitor>
void forEachPart(AnyAchievement& achievement, Visitor visit) {
    if (achievement.conditions) {
        visit(*achievement.conditions);
    }
    if (achievement.sequentialConditions) {
        std::ranges::for_each(*achievement.sequentialConditions, visit);
    }
}

class Mean {
public:
    void add(double value) {
        sum_ += value;
        ++count_;
    }
    double valueOr(double ofNothing) const { return count_ > 0 ? sum_ / count_ : ofNothing; }

private:
    double sum_ = 0;
    int count_ = 0;
};

enum class Counted { All, Persistent };

double percentOf(const Conditions& conditions, Counted counted) {
    Mean mean;
    for (const auto& [event, condition] : conditions) {
        if (counted == Counted::All || condition.persists) {
            mean.add(getConditionCompletePercent(condition));
        }
    }
    return mean.valueOr(0);
}

double percentOf(const SequentialConditions& groups, Counted counted) {
    Mean mean;
    for (const Conditions& group : groups) {
        mean.add(percentOf(group, counted));
    }
    return mean.valueOr(0);
}

double percentOf(const Achievement& achievement, Counted counted) {
    Mean mean;
    if (achievement.conditions) {
        mean.add(percentOf(*achievement.conditions, counted));
    }
    if (achievement.sequentialConditions) {
        mean.add(percentOf(*achievement.sequentialConditions, counted));
    }
    return mean.valueOr(kComplete);
}

} // namespace

void Condition::evaluate(const Value& eventValue) {
    if (const double* amount = std::get_if<double>(&eventValue); amount && cumulative) {
        accumulatedValue += *amount;
    }
    completed = holds(cumulative ? Value(accumulatedValue) : eventValue, evalFunc, value);
}

void Condition::clean() {
    if (!persists) {
        accumulatedValue = 0;
        completed = false;
    }
}

std::set<std::string> Achievement::eventNames() const {
    std::set<std::string> names;
    forEachPart(*this, [&names](const Conditions& part) {
        for (const auto& entry : part) {
            names.insert(entry.first);
        }
    });
    return names;
}

void Achievement::evaluate(std::string_view event, const Condition::Value& value) {
    if (conditions) {
        evaluateEntry(*conditions, event, value);
    }
    if (!sequentialConditions) {
        return;
    }
    for (bool isReached = true; Conditions & group : *sequentialConditions) {
        if (isReached) {
            evaluateEntry(group, event, value);
            isReached = areMet(group);
        } else {
            cleanAll(group);
        }
    }
}

bool Achievement::areConditionsMet() const {
    bool met = true;
    forEachPart(*this, [&met](const Conditions& part) { met = met && areMet(part); });
    return met;
}

void Achievement::clean() {
    forEachPart(*this, cleanAll);
}

double getConditionCompletePercent(const Condition& condition) {
    if (condition.completed) {
        return kComplete;
    }
    const double* target = std::get_if<double>(&condition.value);
    return target && *target > 0 ? kComplete * condition.accumulatedValue / *target : 0;
}

double getConditionsCompletePercent(const Conditions& conditions) {
    return percentOf(conditions, Counted::All);
}

double getSequentialConditionsCompletePercent(const SequentialConditions& groups) {
    return percentOf(groups, Counted::All);
}

double getAchievementCompletePercent(const Achievement& achievement) {
    return percentOf(achievement, Counted::All);
}

double getPersistAchievementCompletePercent(const Achievement& achievement) {
    return percentOf(achievement, Counted::Persistent);
}

} // namespace zel
