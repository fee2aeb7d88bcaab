#pragma once

#include <string_view>

namespace zel {
class ZelGameNetwork;
class ZelSettingsFile;
} // namespace zel

namespace game {

/// The best score of each hero category, kept in the settings and written by their next save.
class HighscoreManager {
public:
    HighscoreManager(zel::ZelSettingsFile& settings, zel::ZelGameNetwork& network);

    /// Gives the settings an empty table of scores unless they have one. The constructor calls it.
    void init();

    /// 0 when none is stored, or what is stored is no number.
    double getHighscoreForCategory(std::string_view category) const;
    /// Hands every score to the category's leaderboard, and keeps one that is not below the best.
    void setHighscoreForCategory(std::string_view category, double score);

private:
    zel::ZelSettingsFile& settings_;
    zel::ZelGameNetwork& network_;
};

} // namespace game
