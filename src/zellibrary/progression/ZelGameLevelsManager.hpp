#pragma once

#include "engine/core/Json.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class ZelSettingsFile;

/// A game's list of levels, counted from 1. The current one and the locks are kept in the settings.
class ZelGameLevelsManager {
public:
    struct Level {
        std::optional<std::string> name;
        bool locked = false;  ///< In `Options`, only until a lock is stored.
        engine::Json details; ///< The game's own fields.
    };

    /// A level as it stands now.
    struct LevelView : Level {
        int index = 0;
        std::optional<int> previousIndex;
        std::optional<int> nextIndex;
        /// The level's entry in the settings: what the game adds to it is saved. Do not keep it.
        engine::Json& savedInfos;
    };

    struct Options {
        std::string key = "ZelGameLevelsManager"; ///< Of the setting.
        int initialLevel = 1;
        std::vector<Level> levels;
    };

    ZelGameLevelsManager(ZelSettingsFile& settings, Options options);

    /// Heeds neither the list's range nor a lock. Always true.
    bool setLevel(int index);
    /// Throws when no level has this name.
    bool setLevel(std::string_view name);

    std::optional<LevelView> getLevel() { return getLevelForIndex(currentLevel()); }
    std::optional<LevelView> getLevelForIndex(int index);
    std::optional<LevelView> getLevelForName(std::string_view name);
    std::optional<int> levelIndexByName(std::string_view name) const;

    /// Both tell whether they moved: not off the list, nor onto a locked level without `unlock`.
    bool goToNextLevel(bool unlock = false);
    bool goToPreviousLevel(bool unlock = false);

    /// Both pass over a level that does not exist.
    void setLevelLockedByIndex(int index, bool locked);
    void setLevelLockedByName(std::string_view name, bool locked);

private:
    int levelCount() const { return static_cast<int>(options_.levels.size()); }
    int currentLevel() const;
    bool goTo(int index, bool unlock);

    ZelSettingsFile& settings_;
    Options options_;
};

} // namespace zel
