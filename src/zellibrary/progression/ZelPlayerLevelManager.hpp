#pragma once

#include "engine/core/Json.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Console;
class EventChannel;
} // namespace engine

namespace zel {

class ZelPlayerLevelManager;
class ZelSettingsFile;

inline constexpr std::string_view kGeometricProgression = "kGeometricProgression";

struct PlayerLevelEvent {
    static constexpr std::string_view name = "playerLevel";
    enum class Phase { LevelIncrease, ExperienceIncrease };

    Phase phase = Phase::LevelIncrease;
    const ZelPlayerLevelManager* target = nullptr;
    int currentLevel = 0;
    double currentExperience = 0;
    double experienceToLevelUp = 0;
    double currentExperienceDelta = 0;
    double experienceDeltaToLevelUp = 0;
};

/// The player's experience, and the level that it amounts to. A level begins at its threshold, and
/// each spans `base` times the one before. All state is one record in the settings, which objects
/// with the same key share.
class ZelPlayerLevelManager {
public:
    /// No level lies further from 0, so that a damaged record cannot keep the game counting levels.
    static constexpr int kLevelLimit = 100'000;

    /// They only fill a fresh record, and stand in for fields that are damaged.
    struct Options {
        std::string key = "ZelPlayerLevelManager";
        int initialLevel = 1;
        int minLevel = 0;
        std::optional<int> maxLevel;
        double initialExperience = 0;
        double initialExperienceToLevelUp = 1500;
        double base = 1.32;
    };

    /// Throws for options whose thresholds would not grow: a `base` below 1, or an
    /// `initialExperienceToLevelUp` that is not above `initialExperience`. A stored curve of that
    /// kind is damaged: after a warning on `console`, the record takes the curve of the options,
    /// and its thresholds begin again from them.
    ZelPlayerLevelManager(ZelSettingsFile& settings, engine::EventChannel& events,
                          engine::Console& console, Options options);

    const std::string& key() const { return options_.key; }
    const engine::Json& savedInfo() const;

    int getLevel() const;
    /// Leaves the experience as it is. A level out of bounds is ignored.
    void setLevel(int level);
    /// Sets the experience to the next level's threshold.
    void increaseLevel();

    /// The threshold of `level` if every level after `from` spanned the same as `from` does.
    /// Without `from`, or from a level that has none before it, follows the curve itself.
    double calculateExperienceForLevel(int level, std::optional<int> from = std::nullopt);
    /// The stored threshold; one that is missing is calculated, and kept from then on.
    double getExperienceForLevel(int level, std::optional<int> from = std::nullopt);
    double getExperienceToLevelUp();
    /// The span of the current level.
    double getExperienceDeltaToLevelUp() const;

    double getCurrentExperience() const;
    /// What was gained within the current level.
    double getExperienceDelta() const;
    /// Climbs as many levels as `total` reaches, and never descends. At the highest level the total
    /// is kept, however large.
    void setCurrentExperience(double total);
    /// A negative amount is ignored.
    void increaseExperience(double amount);

    void dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase);
    void dispatchLevelUpEvent();
    void dispatchExperienceChangedEvent();

private:
    /// The options as the record has them.
    Options rules() const;
    void replaceDamagedCurve(engine::Console& console);
    bool isAllowed(int level) const;
    std::optional<double> storedThreshold(int level) const;
    double thresholdOnCurve(int level) const;
    engine::Json& record();

    ZelSettingsFile& settings_;
    engine::EventChannel& events_;
    Options options_;
};

} // namespace zel
