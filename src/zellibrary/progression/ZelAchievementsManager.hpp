#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Json.hpp"
#include "zellibrary/progression/Achievement.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Analytics;
class Console;
class EventChannel;
} // namespace engine

namespace zel {

class ZelGameNetwork;
class ZelSettingsFile;
class ZelTableToFile;

inline constexpr std::string_view kCurrentLevelKey = "ZelAchievementsManagerCurrentLevel";

using AchievementList = std::vector<std::shared_ptr<Achievement>>;

struct AchievementsEvent {
    static constexpr std::string_view name = "achievements";
    enum class Phase { Completed, LevelUp };

    Phase phase = Phase::Completed;
    AchievementList achievements; ///< Those that one game event completed.
};

/// Objectives in levels. The game posts what happens, and the few achievements of the current set
/// make progress from it. Progress is written to a file on suspend and exit; the level is a
/// setting.
class ZelAchievementsManager {
public:
    struct Config {
        /// Saved progress belongs to a position in this list, so add only at its end.
        std::vector<Achievement> achievements;
        std::size_t achievementsBufferSize = 0; ///< How many the current set holds.
    };

    struct Services {
        engine::EventChannel& events;
        engine::Console& console;
        engine::Analytics& analytics;
        ZelTableToFile& tableFiles;
        ZelSettingsFile& settings;
        const ZelGameNetwork& gameNetwork;
    };

    struct CurrentSet {
        AchievementList achievements;
        /// The same achievements, by the events that they listen to.
        std::map<std::string, AchievementList, std::less<>> byEvent;
    };

    static constexpr std::string_view kFileName = "ZelAchievementsManagerFile.json";

    ZelAchievementsManager(Services services, std::optional<Config> config);
    ZelAchievementsManager(const ZelAchievementsManager&) = delete;
    ZelAchievementsManager& operator=(const ZelAchievementsManager&) = delete;

    /// Cleans the conditions and writes the file. The constructor calls it.
    void init();
    /// Back to the configuration and level 0. The current set stays until it is updated.
    void reset();
    /// Clears the progress of every condition that does not persist.
    void clean();

    void postEvent(std::string_view event, const Condition::Value& value);
    void forceCompleteAchievement(std::shared_ptr<Achievement> achievement);

    int getCurrentLevel();
    void setCurrentLevel(int level);
    /// Moves up when the level's achievements are all complete. The current set stays until it is
    /// updated.
    void updateLevel();

    AchievementList getAchievementsForLevel(int level) const;
    const CurrentSet& getCurrentAchievements(bool refresh = false);
    AchievementList getCurrentCompletedAchievements();
    void updateCurrentAchievements();

private:
    void load(engine::Json saved);
    void save();
    /// For an achievement that the game network knows, the network's word counts.
    bool isComplete(const Achievement& achievement) const;
    void complete(AchievementList achievements);
    void log(std::string_view what, const Achievement& achievement);

    Services services_;
    std::optional<Config> config_;
    /// The file's list. Each object in it stands for one of `achievements_`, in the same order.
    engine::Json records_;
    AchievementList achievements_;
    std::optional<CurrentSet> current_;
    engine::Subscription saver_;
};

} // namespace zel
