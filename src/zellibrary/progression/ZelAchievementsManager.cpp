#include "zellibrary/progression/ZelAchievementsManager.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "engine/device/Analytics.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelTable.hpp"
#include "zellibrary/online/ZelGameNetwork.hpp"
#include "zellibrary/progression/AchievementRecord.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"
#include "zellibrary/storage/ZelTableToFile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace zel {

using engine::Json;

ZelAchievementsManager::ZelAchievementsManager(Services services, std::optional<Config> config)
    : services_(services), config_(std::move(config)) {
    load(services.tableFiles
             .read(kFileName, engine::Directory::Documents, ZelTableToFile::Shape::Array)
             .value_or(Json::array()));
    init();
    saver_ = services.events.listen<engine::SystemEvent>([this](const engine::SystemEvent& event) {
        if (event.isSuspendOrExit()) {
            save();
        }
    });
}

void ZelAchievementsManager::init() {
    if (!config_) {
        warn(services_.console, "ZelAchievementsManager", "init",
             "configZelAchievementsManager not found!");
        return;
    }
    clean();
    save();
    getCurrentLevel();
}

void ZelAchievementsManager::reset() {
    if (config_) {
        load(Json::array());
        save();
        setCurrentLevel(0);
    }
}

void ZelAchievementsManager::clean() {
    for (const auto& achievement : achievements_) {
        achievement->clean();
    }
}

void ZelAchievementsManager::postEvent(std::string_view event, const Condition::Value& value) {
    const auto& byEvent = getCurrentAchievements().byEvent;
    const auto listening = byEvent.find(event);
    if (listening == byEvent.end()) {
        return;
    }
    AchievementList met;
    for (const auto& achievement : listening->second) {
        if (isComplete(*achievement)) {
            continue;
        }
        achievement->evaluate(event, value);
        if (achievement->areConditionsMet()) {
            met.push_back(achievement);
        }
    }
    if (!met.empty()) {
        complete(std::move(met));
    }
}

void ZelAchievementsManager::forceCompleteAchievement(std::shared_ptr<Achievement> achievement) {
    complete({std::move(achievement)});
}

int ZelAchievementsManager::getCurrentLevel() {
    if (services_.settings.read(kCurrentLevelKey).is_null()) {
        setCurrentLevel(0);
    }
    return engine::asInt(services_.settings.read(kCurrentLevelKey)).value_or(0);
}

void ZelAchievementsManager::setCurrentLevel(int level) {
    services_.settings.write(kCurrentLevelKey, level);
}

void ZelAchievementsManager::updateLevel() {
    const int level = getCurrentLevel();
    const AchievementList ofLevel = getAchievementsForLevel(level);
    const bool isDone = !ofLevel.empty() && std::ranges::all_of(ofLevel, [this](const auto& one) {
        return isComplete(*one);
    });
    if (isDone && level < std::numeric_limits<int>::max()) {
        setCurrentLevel(level + 1);
        services_.events.dispatch(AchievementsEvent{.phase = AchievementsEvent::Phase::LevelUp});
    }
}

AchievementList ZelAchievementsManager::getAchievementsForLevel(int level) const {
    AchievementList ofLevel = achievements_;
    std::erase_if(ofLevel, [level](const auto& one) { return one->level != level; });
    return ofLevel;
}

const ZelAchievementsManager::CurrentSet&
ZelAchievementsManager::getCurrentAchievements(bool refresh) {
    if (!current_ || refresh) {
        updateCurrentAchievements();
    }
    return *current_;
}

AchievementList ZelAchievementsManager::getCurrentCompletedAchievements() {
    AchievementList completed = getCurrentAchievements().achievements;
    std::erase_if(completed, [](const auto& one) { return !one->completed; });
    return completed;
}

void ZelAchievementsManager::updateCurrentAchievements() {
    AchievementList next = getAchievementsForLevel(getCurrentLevel());
    std::erase_if(next, [](const auto& one) { return one->completed; });
    next.resize(std::min(next.size(), config_ ? config_->achievementsBufferSize : 0));

    current_ = CurrentSet{.achievements = std::move(next)};
    for (const auto& achievement : current_->achievements) {
        for (const std::string& event : achievement->eventNames()) {
            current_->byEvent[event].push_back(achievement);
        }
        if (!std::exchange(achievement->open, true)) {
            log("objectiveOpen", *achievement);
        }
    }
}

void ZelAchievementsManager::load(Json saved) {
    records_ = std::move(saved);
    achievements_.clear();
    const std::size_t configured = config_ ? config_->achievements.size() : 0;
    for (std::size_t i = 0; i < configured; ++i) {
        achievements_.push_back(std::make_shared<Achievement>(
            readAchievement(table::makeObject(records_[i]), config_->achievements[i])));
    }
    for (std::size_t i = configured; i < records_.size(); ++i) {
        if (records_[i].is_object()) {
            achievements_.push_back(std::make_shared<Achievement>(readAchievement(records_[i])));
        }
    }
}

void ZelAchievementsManager::save() {
    for (auto next = achievements_.begin(); Json & record : records_) {
        if (record.is_object()) {
            writeAchievement(**next++, record);
        }
    }
    services_.tableFiles.write(records_, kFileName);
}

bool ZelAchievementsManager::isComplete(const Achievement& achievement) const {
    if (achievement.achievementID) {
        return services_.gameNetwork.isAchievUnlocked(*achievement.achievementID).value_or(false);
    }
    return achievement.completed;
}

void ZelAchievementsManager::complete(AchievementList achievements) {
    for (const auto& achievement : achievements) {
        achievement->completed = true;
        log("objectiveComplete", *achievement);
    }
    services_.events.dispatch(AchievementsEvent{.achievements = std::move(achievements)});
}

void ZelAchievementsManager::log(std::string_view what, const Achievement& achievement) {
    const auto& id = achievement.achievementID;
    services_.analytics.logEvent(id ? fmt::format("{}-{}", what, *id) : std::string(what));
}

} // namespace zel
