#pragma once

#include "engine/core/Json.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zel {

class ZelGameNetwork;
class ZelSettingsFile;

// Texts, so that a category's `sort` takes them as they are.
inline constexpr const char* kSortAscending = "kSortAscending";
inline constexpr const char* kSortDescending = "kSortDescending";
inline constexpr std::string_view kHighScoresSettingsKey = "kHighScoresSettingsKey";

/// The latest and the best scores of each category, kept in the settings. Every operation throws
/// for a category that is not configured.
class ZelHighScoresManager {
public:
    /// A number; or, in a category whose leaderboard has a `key`, a record of the game's own with
    /// a number under that key.
    using Score = engine::Json;
    using Scores = std::vector<Score>;
    using ComesBefore = std::function<bool(const Score&, const Score&)>;

    struct Leaderboard {
        std::string id;
        std::optional<std::string> key;
    };

    struct Category {
        std::optional<Leaderboard> leaderboard;
        Scores initialScores;
        /// `kSortAscending`, `kSortDescending`, or an order of the game's own. An empty name or
        /// function is none.
        std::variant<std::string, ComesBefore> sort;
        std::size_t size = 10;
    };

    struct Config {
        std::map<std::string, Category, std::less<>> categories;
    };

    struct Info {
        Scores scores; ///< Newest first.
        Scores highScores;
    };

    ZelHighScoresManager(ZelSettingsFile& settings, ZelGameNetwork& gameNetwork, Config config);

    /// Creates the setting where there is none.
    void init();

    /// Stored entries that are no scores of this category are left out.
    Info getInfoForCategory(std::string_view name);
    Scores getScoresForCategory(std::string_view name);
    Scores getHighScoresForCategory(std::string_view name);
    /// Posts the score to the category's leaderboard, whether or not it is among the best.
    void addScoreToCategory(std::string_view name, const Score& score);

private:
    const Category& categoryNamed(std::string_view name) const;
    void store(std::string_view name, const Info& info);

    ZelSettingsFile& settings_;
    ZelGameNetwork& gameNetwork_;
    Config config_;
};

} // namespace zel
