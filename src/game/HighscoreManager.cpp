/*
 * Keeps the best scores as one JSON object in the settings, with a member for each category, and
 * passes scores on to the online leaderboards. No copy is held here: each read and write goes
 * through the settings.
 */
#include "game/HighscoreManager.hpp"

#include "game/Constants.hpp"
#include "zellibrary/online/ZelGameNetwork.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace game {
namespace {

// A category without a pair here is still kept in the settings, but is posted nowhere.
constexpr std::array kLeaderboards{
    std::pair{kHighscoreCategoryNubo, kLeaderboardNuboHighscores},
    std::pair{kHighscoreCategoryRudor, kLeaderboardRudorHighscores},
    std::pair{kHighscoreCategoryBatNubo, kLeaderboardBatNuboHighscores},
    std::pair{kHighscoreCategoryFloatNubo, kLeaderboardFloatNuboHighscores},
};

} // namespace

HighscoreManager::HighscoreManager(zel::ZelSettingsFile& settings, zel::ZelGameNetwork& network)
    : settings_(settings), network_(network) {
    init();
}

void HighscoreManager::init() {
    settings_.record(kHighscoresSettingsKey);
}

double HighscoreManager::getHighscoreForCategory(std::string_view category) const {
    const engine::Json& scores = settings_.read(kHighscoresSettingsKey);
    return engine::asNumber(engine::member(scores, category)).value_or(0);
}

void HighscoreManager::setHighscoreForCategory(std::string_view category, double score) {
    for (const auto& [boardCategory, board] : kLeaderboards) {
        if (boardCategory == category) {
            network_.postHighScore(board, score);
        }
    }
    // An absent best counts as 0, so a first score of 0 is stored and a negative one is not.
    if (score >= getHighscoreForCategory(category)) {
        settings_.record(kHighscoresSettingsKey)[std::string(category)] = score;
    }
}

} // namespace game
