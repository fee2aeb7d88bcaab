/*
 * Turns experience into player levels along a curve of growing thresholds, and keeps level,
 * experience and curve in one settings record. Saved rules take precedence over the configured
 * options, which fill in for unreadable fields. Experience enters through `setCurrentExperience`,
 * which calls `increaseLevel` for each threshold reached and then announces the new total.
 * Thresholds are computed when asked for and mostly stored, so a later question gets the same
 * answer.
 */
#include "zellibrary/progression/ZelPlayerLevelManager.hpp"

#include "engine/core/EventChannel.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelTable.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zel {
namespace {

using engine::Json;
using engine::member;
using Options = ZelPlayerLevelManager::Options;

constexpr std::string_view kModule = "ZelPlayerLevelManager";
constexpr const char* kLevel = "currentLevel";
constexpr const char* kExperience = "currentExperience";
constexpr const char* kDelta = "currentExperienceDelta";
constexpr const char* kSpan = "experienceDeltaToLevelUp";
constexpr const char* kThresholds = "experienceForLevel";

bool isWithinLimit(int level) {
    return level >= -ZelPlayerLevelManager::kLevelLimit &&
           level <= ZelPlayerLevelManager::kLevelLimit;
}

// A saved level outside the limit counts as missing, so callers use their fallback.
std::optional<int> levelAt(const Json& record, std::string_view field) {
    const auto level = engine::asInt(member(record, field));
    return level && isWithinLimit(*level) ? level : std::nullopt;
}

double numberAt(const Json& record, std::string_view field, double fallback) {
    return engine::asNumber(member(record, field)).value_or(fallback);
}

/// The curve outgrows a double within a few thousand levels, and JSON cannot hold infinity.
double storable(double experience) {
    // `fmin` and `fmax` prefer a number to NaN, so NaN becomes the largest double, as positive
    // infinity does.
    return std::fmax(std::fmin(experience, std::numeric_limits<double>::max()),
                     std::numeric_limits<double>::lowest());
}

/// Spans that do not grow would let one gain of experience climb through every level.
bool grows(const Options& options) {
    // NaN fails these comparisons too, and so counts as not growing. A base of 1 passes and gives
    // equal spans.
    return options.base >= 1 && options.initialExperienceToLevelUp > options.initialExperience;
}

/// The fields that lay the thresholds of `options`, from `initialLevel` on.
Json curveOf(const Options& options, int initialLevel) {
    Json curve{
        {"initialExperience", options.initialExperience},
        {"initialExperienceToLevelUp", options.initialExperienceToLevelUp},
        {"experienceProgression",
         {{"type", kGeometricProgression}, {"params", {{"base", options.base}}}}},
    };
    // Two thresholds are enough to start the curve. With initial level 1, experience 0 and 100 to
    // level up, this stores 0 under "1" and 100 under "2".
    curve[kThresholds][std::to_string(initialLevel)] = options.initialExperience;
    curve[kThresholds][std::to_string(initialLevel + 1)] = options.initialExperienceToLevelUp;
    return curve;
}

Json freshRecord(const Options& options) {
    Json record = curveOf(options, options.initialLevel);
    record.update({
        {"initialLevel", options.initialLevel},
        {"minLevel", options.minLevel},
        {kLevel, options.initialLevel},
        {kExperience, options.initialExperience},
        {kDelta, 0},
        {kSpan, options.initialExperienceToLevelUp - options.initialExperience},
    });
    // Left out when there is no maximum, since `rules` reads a missing field as no limit.
    if (options.maxLevel) {
        record["maxLevel"] = *options.maxLevel;
    }
    return record;
}

} // namespace

ZelPlayerLevelManager::ZelPlayerLevelManager(ZelSettingsFile& settings,
                                             engine::EventChannel& events, engine::Console& console,
                                             Options options)
    : settings_(settings), events_(events), options_(std::move(options)) {
    if (!grows(options_)) {
        fail(kModule, "new",
             "the thresholds must grow: base must be 1 or more, and initialExperienceToLevelUp "
             "above initialExperience");
    }
    if (!savedInfo().is_object()) {
        settings_.write(key(), freshRecord(options_));
    } else if (!grows(rules())) {
        replaceDamagedCurve(console);
    }
}

const Json& ZelPlayerLevelManager::savedInfo() const {
    return settings_.read(key());
}

int ZelPlayerLevelManager::getLevel() const {
    return levelAt(savedInfo(), kLevel).value_or(rules().initialLevel);
}

// Writes the level alone: experience, delta and span stay as they were and no event goes out,
// unlike in `increaseLevel`.
void ZelPlayerLevelManager::setLevel(int level) {
    if (isAllowed(level)) {
        record()[kLevel] = level;
    }
}

void ZelPlayerLevelManager::increaseLevel() {
    const int next = getLevel() + 1;
    if (!isAllowed(next)) {
        return;
    }
    // Must be read before the level is written, because it depends on the current level. With
    // thresholds 0, 100 and 300 for levels 1 to 3, going from 1 to 2 sets the experience to 100
    // and the span to 200.
    const double threshold = getExperienceToLevelUp();
    const double span = storable(getExperienceForLevel(next + 1, next) - threshold);
    // The record is complete before the event is sent, so listeners see the new level.
    record().update({{kLevel, next}, {kExperience, threshold}, {kDelta, 0}, {kSpan, span}});
    dispatchLevelUpEvent();
}

double ZelPlayerLevelManager::calculateExperienceForLevel(int level, std::optional<int> from) {
    if (!from || *from <= rules().initialLevel) {
        return thresholdOnCurve(level);
    }
    // From `from` on, the next span is repeated for each further level. With base 2 and thresholds
    // 100 and 300 for levels 2 and 3, level 5 seen from 3 is 300 + 400 * 2 = 1100. One level
    // ahead, this agrees with the curve.
    const double start = getExperienceForLevel(*from);
    const double step = (start - getExperienceForLevel(*from - 1)) * rules().base;
    return level > *from ? storable(start + step * (level - *from)) : start;
}

double ZelPlayerLevelManager::getExperienceForLevel(int level, std::optional<int> from) {
    if (const auto stored = storedThreshold(level)) {
        return *stored;
    }
    // The result is stored, so the first `from` used for a level settles its threshold for later
    // calls.
    const double threshold = calculateExperienceForLevel(level, from);
    table::makeObject(record()[kThresholds])[std::to_string(level)] = threshold;
    return threshold;
}

double ZelPlayerLevelManager::getExperienceToLevelUp() {
    return getExperienceForLevel(getLevel() + 1, getLevel());
}

double ZelPlayerLevelManager::getExperienceDeltaToLevelUp() const {
    const auto stored = engine::asNumber(member(savedInfo(), kSpan));
    // Being const, this cannot store thresholds as `getExperienceForLevel` does, so it takes both
    // from the curve.
    return stored ? *stored : thresholdOnCurve(getLevel() + 1) - thresholdOnCurve(getLevel());
}

double ZelPlayerLevelManager::getCurrentExperience() const {
    const auto stored = engine::asNumber(member(savedInfo(), kExperience));
    return stored ? *stored : thresholdOnCurve(getLevel());
}

double ZelPlayerLevelManager::getExperienceDelta() const {
    return numberAt(savedInfo(), kDelta, 0);
}

void ZelPlayerLevelManager::setCurrentExperience(double total) {
    if (!std::isfinite(total)) {
        return;
    }
    // With thresholds 100, 300 and 700 for levels 2 to 4, a total of 350 at level 1 climbs to
    // level 3. At the highest allowed level the loop stops and experience goes on growing past the
    // threshold.
    while (total >= getExperienceToLevelUp() && isAllowed(getLevel() + 1)) {
        const double threshold = getExperienceToLevelUp();
        increaseLevel();
        // A listener may have rewarded the new level with experience of its own.
        total += getCurrentExperience() - threshold;
    }
    // `increaseLevel` has put the experience on the threshold and the delta at 0, so in that
    // example the delta becomes 50. A total below the current experience lowers the delta but not
    // the level.
    const double delta = getExperienceDelta() + (total - getCurrentExperience());
    record().update({{kDelta, storable(delta)}, {kExperience, total}});
    dispatchExperienceChangedEvent();
}

void ZelPlayerLevelManager::increaseExperience(double amount) {
    // The comparison drops NaN as well as negative amounts.
    if (amount >= 0) {
        setCurrentExperience(getCurrentExperience() + amount);
    }
}

void ZelPlayerLevelManager::dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase) {
    events_.dispatch(PlayerLevelEvent{
        .phase = phase,
        .target = this,
        .currentLevel = getLevel(),
        .currentExperience = getCurrentExperience(),
        .experienceToLevelUp = getExperienceToLevelUp(),
        .currentExperienceDelta = getExperienceDelta(),
        .experienceDeltaToLevelUp = getExperienceDeltaToLevelUp(),
    });
}

void ZelPlayerLevelManager::dispatchLevelUpEvent() {
    dispatchLevelManagerEvent(PlayerLevelEvent::Phase::LevelIncrease);
}

void ZelPlayerLevelManager::dispatchExperienceChangedEvent() {
    dispatchLevelManagerEvent(PlayerLevelEvent::Phase::ExperienceIncrease);
}

Options ZelPlayerLevelManager::rules() const {
    const Json& saved = savedInfo();
    // Each field falls back on its own. The maximum differs: when missing it means no limit, and
    // only an unreadable one gives way to the configured maximum.
    return {
        .initialLevel = levelAt(saved, "initialLevel").value_or(options_.initialLevel),
        .minLevel = levelAt(saved, "minLevel").value_or(options_.minLevel),
        .maxLevel = saved.contains("maxLevel") && !levelAt(saved, "maxLevel")
                        ? options_.maxLevel
                        : levelAt(saved, "maxLevel"),
        .initialExperience = numberAt(saved, "initialExperience", options_.initialExperience),
        .initialExperienceToLevelUp =
            numberAt(saved, "initialExperienceToLevelUp", options_.initialExperienceToLevelUp),
        .base = numberAt(member(member(saved, "experienceProgression"), "params"), "base",
                         options_.base),
    };
}

void ZelPlayerLevelManager::replaceDamagedCurve(engine::Console& console) {
    warn(console, kModule, "new",
         fmt::format("The curve of {} is damaged, as its thresholds do not grow; the configured "
                     "curve is used.",
                     key()));
    // The thresholds and the span stored so far lie on the damaged curve, and go with it.
    const int initialLevel = rules().initialLevel;
    // `update` replaces whole top-level fields, so the old thresholds disappear. Level, experience
    // and delta stay, and the new curve starts at the saved initial level.
    record().update(curveOf(options_, initialLevel));
    // Until the next level up stores a span, `getExperienceDeltaToLevelUp` computes it.
    record().erase(kSpan);
}

bool ZelPlayerLevelManager::isAllowed(int level) const {
    const Options bounds = rules();
    // Without a maximum the level is compared with itself, which always passes.
    return isWithinLimit(level) && level >= bounds.minLevel &&
           level <= bounds.maxLevel.value_or(level);
}

std::optional<double> ZelPlayerLevelManager::storedThreshold(int level) const {
    return engine::asNumber(member(member(savedInfo(), kThresholds), std::to_string(level)));
}

double ZelPlayerLevelManager::thresholdOnCurve(int level) const {
    const Options curve = rules();
    double before = curve.initialExperience;
    if (level <= curve.initialLevel) {
        return before;
    }
    double threshold = curve.initialExperienceToLevelUp;
    // The first two thresholds are given, so the steps begin two levels above the initial one.
    // With 0, 100 and base 2, level 3 needs 100 + 100 * 2 = 300 and level 4 needs 300 + 200 * 2 =
    // 700. A stored threshold replaces the computed one, and later spans build on it. The bound is
    // one above the limit because the highest level also asks for its next threshold.
    for (int step = curve.initialLevel + 2; step <= std::min(level, kLevelLimit + 1); ++step) {
        const double next = storable(threshold + (threshold - before) * curve.base);
        before = std::exchange(threshold, storedThreshold(step).value_or(next));
    }
    return threshold;
}

Json& ZelPlayerLevelManager::record() {
    return settings_.record(key());
}

} // namespace zel
