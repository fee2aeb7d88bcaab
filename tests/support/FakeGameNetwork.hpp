/*
 * Stands in for a phone's game network by storing requests in public fields instead of sending
 * them. Callbacks are kept uncalled, so a test chooses when an answer comes, whether it is a
 * success, and in which order several are given.
 */
#pragma once

#include "engine/device/GameNetwork.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// A phone's game network. It records what it is asked, and the test gives the answers.
struct FakeGameNetwork : engine::GameNetwork {
    // A reported achievement together with its pending callback; the test calls `answer` to settle
    // it.
    struct Report {
        Achievement achievement;
        std::function<void(bool succeeded)> answer;
    };

    void start(std::function<void(bool)> onStarted) override { finishStart = std::move(onStarted); }
    void reportAchievement(const Achievement& achievement,
                           std::function<void(bool)> onAnswer) override {
        reports.push_back({achievement, std::move(onAnswer)});
    }
    void submitScore(const std::string& category, double value) override {
        scores.emplace_back(category, value);
    }
    void showLeaderboards(const std::optional<Leaderboard>& board) override {
        boardsShown.push_back(board);
    }
    void showAchievements() override { ++achievementsShown; }

    std::function<void(bool hasPlayerData)> finishStart; ///< Empty until it is started.
    std::vector<Report> reports;
    std::vector<std::pair<std::string, double>> scores;
    // An empty entry means that the leaderboards were asked for without naming one.
    std::vector<std::optional<Leaderboard>> boardsShown;
    int achievementsShown = 0;
};

} // namespace test
