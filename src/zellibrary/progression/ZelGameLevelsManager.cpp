/*
 * Tracks the current level and each level's lock in one settings record, while names, details and
 * first locks come from the options. Lookups by index or name end in `getLevelForIndex`, which
 * lays the stored lock over the configured level. Moves to a neighbour end in `goTo`, which checks
 * the lock before it stores anything.
 */
#include "zellibrary/progression/ZelGameLevelsManager.hpp"

#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelTable.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <cstddef>
#include <utility>

namespace zel {
namespace {

using LevelView = ZelGameLevelsManager::LevelView;

// These name fields of saved settings, so a changed name would lose what players have stored.
constexpr const char* kCurrentLevel = "currentLevel";
constexpr const char* kLevels = "levels";
constexpr const char* kLocked = "locked";

} // namespace

ZelGameLevelsManager::ZelGameLevelsManager(ZelSettingsFile& settings, Options options)
    : settings_(settings), options_(std::move(options)) {
    // Without a saved level this stores `initialLevel`; otherwise it writes the saved one back.
    setLevel(currentLevel());
    table::makeArray(settings_.record(options_.key)[kLevels]);
    // The loop ends at the empty result past the last level. As `locked` already prefers a stored
    // lock, only levels without one take the configured value.
    for (int index = 1; const auto level = getLevelForIndex(index); ++index) {
        level->savedInfos[kLocked] = level->locked;
    }
}

bool ZelGameLevelsManager::setLevel(int index) {
    settings_.record(options_.key)[kCurrentLevel] = index;
    return true;
}

bool ZelGameLevelsManager::setLevel(std::string_view name) {
    const auto index = levelIndexByName(name);
    if (!index) {
        fail("ZelGameLevelsManager", "setLevel", "number expected got nil instead.");
    }
    return setLevel(*index);
}

std::optional<LevelView> ZelGameLevelsManager::getLevelForIndex(int index) {
    if (index < 1 || index > levelCount()) {
        return std::nullopt;
    }
    // Level 1 sits at position 0. Indexing past the end of a JSON array fills it up with nulls and
    // may move its elements, which is why `savedInfos` must not be kept.
    const auto position = static_cast<std::size_t>(index - 1);
    engine::Json& saved =
        table::makeObject(table::makeArray(settings_.record(options_.key)[kLevels])[position]);
    Level level = options_.levels[position];
    level.locked = engine::asBool(engine::member(saved, kLocked)).value_or(level.locked);
    return LevelView{std::move(level), index, index > 1 ? std::optional(index - 1) : std::nullopt,
                     index < levelCount() ? std::optional(index + 1) : std::nullopt, saved};
}

std::optional<LevelView> ZelGameLevelsManager::getLevelForName(std::string_view name) {
    const auto index = levelIndexByName(name);
    return index ? getLevelForIndex(*index) : std::nullopt;
}

// Searches from the end, so the last of several levels with one name wins. A level without a name
// matches nothing.
std::optional<int> ZelGameLevelsManager::levelIndexByName(std::string_view name) const {
    for (int index = levelCount(); index >= 1; --index) {
        if (options_.levels[static_cast<std::size_t>(index - 1)].name == name) {
            return index;
        }
    }
    return std::nullopt;
}

bool ZelGameLevelsManager::goToNextLevel(bool unlock) {
    return currentLevel() < levelCount() && goTo(currentLevel() + 1, unlock);
}

bool ZelGameLevelsManager::goToPreviousLevel(bool unlock) {
    return currentLevel() > 1 && goTo(currentLevel() - 1, unlock);
}

void ZelGameLevelsManager::setLevelLockedByIndex(int index, bool locked) {
    if (const auto level = getLevelForIndex(index)) {
        level->savedInfos[kLocked] = locked;
    }
}

void ZelGameLevelsManager::setLevelLockedByName(std::string_view name, bool locked) {
    if (const auto index = levelIndexByName(name)) {
        setLevelLockedByIndex(*index, locked);
    }
}

int ZelGameLevelsManager::currentLevel() const {
    return engine::asInt(engine::member(settings_.read(options_.key), kCurrentLevel))
        .value_or(options_.initialLevel);
}

bool ZelGameLevelsManager::goTo(int index, bool unlock) {
    const auto target = getLevelForIndex(index);
    if (!target || (target->locked && !unlock)) {
        return false;
    }
    // Entering a level through `unlock` stores it as unlocked for good, not just for this move.
    setLevelLockedByIndex(index, false);
    return setLevel(index);
}

} // namespace zel
