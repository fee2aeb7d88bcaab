#pragma once

#include "engine/core/Lifetime.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameNetwork;
}

namespace zel {

class ZelDB;
struct Platform;

/// Leaderboards and achievements. Only Apple's network is reported to; achievements are also kept
/// in the database's table "achievements", so that a report that did not arrive is sent again at
/// the next start.
///
/// On a device without a game-network service every operation does nothing and gives nothing.
class ZelGameNetwork {
public:
    struct Achievement {
        std::string name;
        int points = 0;
        std::optional<std::string> gamecenterID;
        std::optional<std::string> openfeintID;
    };

    struct Leaderboard {
        std::optional<std::string> gamecenterID;
        std::optional<std::string> openfeintID;
    };

    using Achievements = std::map<std::string, Achievement, std::less<>>;

    struct Config {
        Achievements achievements;
        std::map<std::string, Leaderboard, std::less<>> leaderboards;
    };

    /// `service` is null on a device without one.
    ZelGameNetwork(engine::GameNetwork* service, ZelDB& db, const Platform& platform,
                   std::optional<Config> config);

    /// Adds the rows that are missing and, on iOS, starts the service. The constructor calls it.
    void loadAchievements();
    void showAchievements();
    /// `callback` runs when the service answers a report; where none is sent, it never does.
    void unlockAchievement(const std::string& id, std::function<void()> callback = {});
    const Achievements* getAchievArray() const;
    /// Nothing for an id without a row.
    std::optional<bool> isAchievUnlocked(const std::string& id) const;

    /// Throws for a board that is not configured.
    void postHighScore(std::string_view boardName, double score);
    /// Opens on this week of the board, or where there is none on the list of all.
    void showLeaderboard(std::string_view boardName = {});

private:
    void reportUnsent();
    bool isSent(const std::string& id) const;
    /// The board's identifier on the selected network.
    std::optional<std::string> categoryOf(std::string_view boardName) const;

    engine::GameNetwork* service_;
    ZelDB& db_;
    bool usesAppleNetwork_;
    Config config_;
    engine::Lifetime lifetime_;
};

} // namespace zel
