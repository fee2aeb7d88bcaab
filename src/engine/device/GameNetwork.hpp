#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// A device's service for leaderboards and achievements. A desktop has none. Callbacks come later,
/// between other events, or never: guard them with their owner's `Lifetime`.
class GameNetwork {
public:
    struct Achievement {
        std::string identifier;
        double percentComplete = 0;
        bool showsCompletionBanner = false;

        bool operator==(const Achievement&) const = default;
    };

    enum class TimeScope { Today, Week, AllTime };

    struct Leaderboard {
        std::string category;
        TimeScope timeScope = TimeScope::AllTime;

        bool operator==(const Leaderboard&) const = default;
    };

    virtual ~GameNetwork() = default;

    virtual void start(std::function<void(bool hasPlayerData)> onStarted) = 0;
    virtual void reportAchievement(const Achievement& achievement,
                                   std::function<void(bool succeeded)> onAnswer) = 0;
    /// For the local player.
    virtual void submitScore(const std::string& category, double value) = 0;
    /// Opens on `board`, or without one on the list of all.
    virtual void showLeaderboards(const std::optional<Leaderboard>& board) = 0;
    virtual void showAchievements() = 0;
};

} // namespace engine
