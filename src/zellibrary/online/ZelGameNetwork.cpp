/*
 * Keeps the unlocked and sent state of each configured achievement in the database and reports to
 * the service only where Apple's network is in use. Unlocking writes the row first and reports
 * afterwards; the row counts as sent only once the service confirms it. When the service has
 * started with player data, rows that are unlocked but unsent go through the same unlocking path
 * again. Scores and leaderboards are not stored: they are passed on under the category configured
 * for the board.
 */
#include "zellibrary/online/ZelGameNetwork.hpp"

#include "engine/device/GameNetwork.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/media/ZelDevices.hpp"
#include "zellibrary/storage/ZelDB.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

namespace zel {
namespace {

constexpr std::string_view kModule = "ZelGameNetwork";
constexpr double kFullyComplete = 100;

} // namespace

// usesAppleNetwork_ is true only with a service, so code that has checked it may use service_
// without a null check of its own.
ZelGameNetwork::ZelGameNetwork(engine::GameNetwork* service, ZelDB& db, const Platform& platform,
                               std::optional<Config> config)
    : service_(service), db_(db), usesAppleNetwork_(service != nullptr && platform.ios) {
    // A missing configuration is an error even on a device without a service. The dereference
    // below relies on fail not returning.
    if (!config) {
        fail(kModule, "loadAchievements", "configZelGameNetwork not found!");
    }
    config_ = std::move(*config);
    loadAchievements();
}

void ZelGameNetwork::loadAchievements() {
    db_.execute("CREATE TABLE IF NOT EXISTS achievements "
                "(id TEXT PRIMARY KEY, name TEXT, points INT, unlocked, sent)");
    for (const auto& [id, achievement] : config_.achievements) {
        // An existing row is left alone, which preserves its unlocked and sent flags across
        // starts. A changed name or number of points therefore does not reach a row that is
        // already there.
        db_.execute("INSERT OR IGNORE INTO achievements VALUES (?, ?, ?, 0, 0)",
                    {id, achievement.name, std::int64_t{achievement.points}});
    }
    if (usesAppleNetwork_) {
        // Started after the table is filled, because the answer may lead to reportUnsent, which
        // reads it.
        service_->start(lifetime_.guard([this](bool hasPlayerData) {
            if (hasPlayerData) {
                reportUnsent();
            }
        }));
    }
}

void ZelGameNetwork::showAchievements() {
    if (service_ != nullptr) {
        service_->showAchievements();
    }
}

void ZelGameNetwork::unlockAchievement(const std::string& id, std::function<void()> callback) {
    const auto found = config_.achievements.find(id);
    if (service_ == nullptr || found == config_.achievements.end()) {
        return;
    }
    // Recorded before the checks below, so the unlocking is kept even where nothing can be
    // reported. IS NOT also matches a NULL, which a plain comparison would pass over.
    db_.execute("UPDATE achievements SET unlocked = 1 WHERE id = ? AND unlocked IS NOT 1", {id});
    const auto& identifier = found->second.gamecenterID;
    if (!usesAppleNetwork_ || !identifier || isSent(id)) {
        return;
    }
    service_->reportAchievement(
        {.identifier = *identifier,
         .percentComplete = kFullyComplete,
         .showsCompletionBanner = true},
        lifetime_.guard([this, id, callback = std::move(callback)](bool succeeded) {
            // After a failure sent stays 0, so reportUnsent picks the row up again. The callback
            // runs in both cases and is not told which it was.
            if (succeeded) {
                db_.execute("UPDATE achievements SET sent = 1 WHERE id = ?", {id});
            }
            if (callback) {
                callback();
            }
        }));
}

const ZelGameNetwork::Achievements* ZelGameNetwork::getAchievArray() const {
    return service_ != nullptr ? &config_.achievements : nullptr;
}

std::optional<bool> ZelGameNetwork::isAchievUnlocked(const std::string& id) const {
    if (service_ == nullptr) {
        return std::nullopt;
    }
    const auto rows = db_.query("SELECT unlocked FROM achievements WHERE id = ?", {id});
    return rows.empty() ? std::nullopt : std::optional(rows.front().integer(0) == 1);
}

void ZelGameNetwork::postHighScore(std::string_view boardName, double score) {
    if (service_ != nullptr && !config_.leaderboards.contains(boardName)) {
        fail(kModule, "postHighScore",
             fmt::format("No leaderboard was found with boardID {}", boardName));
    }
    // A category exists only when Apple's network is in use, so service_ cannot be null here. A
    // configured board without a Game Center identifier is passed over silently.
    if (const auto category = categoryOf(boardName)) {
        service_->submitScore(*category, score);
    }
}

void ZelGameNetwork::showLeaderboard(std::string_view boardName) {
    using Service = engine::GameNetwork;
    if (const auto category = categoryOf(boardName)) {
        service_->showLeaderboards(
            Service::Leaderboard{.category = *category, .timeScope = Service::TimeScope::Week});
    } else if (service_ != nullptr) {
        service_->showLeaderboards(std::nullopt);
    }
}

void ZelGameNetwork::reportUnsent() {
    for (const SqlRow& row :
         db_.query("SELECT id FROM achievements WHERE unlocked = 1 AND sent = 0")) {
        if (const auto id = row.text(0)) {
            // Unlocking again changes nothing in the row and goes on to the report. An id that has
            // left the configuration is skipped there.
            unlockAchievement(*id);
        }
    }
}

bool ZelGameNetwork::isSent(const std::string& id) const {
    return !db_.query("SELECT 1 FROM achievements WHERE id = ? AND sent = 1", {id}).empty();
}

std::optional<std::string> ZelGameNetwork::categoryOf(std::string_view boardName) const {
    const auto found = config_.leaderboards.find(boardName);
    if (!usesAppleNetwork_ || found == config_.leaderboards.end()) {
        return std::nullopt;
    }
    return found->second.gamecenterID;
}

} // namespace zel
