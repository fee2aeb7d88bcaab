/*
 * Keeps two lists per category in the settings, the latest scores and the best ones, and sends new
 * scores to the category's leaderboard. Reading filters the stored lists, or seeds them from the
 * configuration when the category has no record yet. Adding a score checks it, reads both lists,
 * inserts, sorts, cuts them to size and stores them again.
 */
#include "zellibrary/progression/ZelHighScoresManager.hpp"

#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelTable.hpp"
#include "zellibrary/online/ZelGameNetwork.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace zel {
namespace {

using engine::Json;
using Category = ZelHighScoresManager::Category;
using ComesBefore = ZelHighScoresManager::ComesBefore;
using Score = ZelHighScoresManager::Score;
using Scores = ZelHighScoresManager::Scores;

constexpr std::string_view kModule = "ZelHighScoreManager";

// An unknown or empty name yields an empty function, which `sorted` turns into an error.
ComesBefore orderOf(const Category& category) {
    if (const auto* own = std::get_if<ComesBefore>(&category.sort)) {
        return *own;
    }
    const auto& name = std::get<std::string>(category.sort);
    if (name == kSortAscending) {
        return std::less<>();
    }
    return name == kSortDescending ? std::greater<>() : ComesBefore();
}

/// The kind of what the category gives in place of an order, as the error names it.
std::string_view typeOfSort(const Category& category) {
    const auto* name = std::get_if<std::string>(&category.sort);
    return name != nullptr && !name->empty() ? "string" : "nil";
}

Scores sorted(Scores scores, const Category& category) {
    const ComesBefore order = orderOf(category);
    if (!order) {
        fail(kModule, "sortScore",
             fmt::format("function expected got {} instead", typeOfSort(category)));
    }
    // Being stable matters for ties: a new score is appended last, so it ranks behind older
    // equals. With size 3 and best scores 9, 7, 5 in descending order, another 5 lands fourth and
    // is cut.
    std::ranges::stable_sort(scores, order);
    return scores;
}

/// Nothing for what is no score of this category.
std::optional<double> valueOf(const Score& score, const Category& category) {
    // With a `key` the number is looked up inside the record; without one the score itself must be
    // a number.
    const auto& board = category.leaderboard;
    return engine::asNumber(board && board->key ? engine::member(score, *board->key) : score);
}

Scores scoresIn(const Json& list, const Category& category) {
    Scores scores;
    std::ranges::copy_if(engine::asArray(list), std::back_inserter(scores),
                         [&](const Score& score) { return valueOf(score, category).has_value(); });
    return scores;
}

// The minimum keeps `resize` from padding a short list with nulls: 3 scores at size 10 stay 3.
void truncate(Scores& scores, std::size_t size) {
    scores.resize(std::min(scores.size(), size));
}

} // namespace

ZelHighScoresManager::ZelHighScoresManager(ZelSettingsFile& settings, ZelGameNetwork& gameNetwork,
                                           Config config)
    : settings_(settings), gameNetwork_(gameNetwork), config_(std::move(config)) {}

void ZelHighScoresManager::init() {
    // Only a null setting is replaced, so scores already saved survive a repeated call.
    if (settings_.read(kHighScoresSettingsKey).is_null()) {
        settings_.write(kHighScoresSettingsKey, Json::object());
    }
}

ZelHighScoresManager::Info ZelHighScoresManager::getInfoForCategory(std::string_view name) {
    const Category& category = categoryNamed(name);
    const Json& record = engine::member(settings_.read(kHighScoresSettingsKey), name);
    if (record.is_object()) {
        return {.scores = scoresIn(engine::member(record, "scores"), category),
                .highScores = scoresIn(engine::member(record, "highScores"), category)};
    }
    // A first read also writes: the initial scores are stored in their configured order as the
    // latest and sorted as the best. They are not cut to `size` here; that happens when a score is
    // added.
    Info info{.scores = category.initialScores,
              .highScores = sorted(category.initialScores, category)};
    store(name, info);
    return info;
}

Scores ZelHighScoresManager::getScoresForCategory(std::string_view name) {
    return getInfoForCategory(name).scores;
}

Scores ZelHighScoresManager::getHighScoresForCategory(std::string_view name) {
    return getInfoForCategory(name).highScores;
}

void ZelHighScoresManager::addScoreToCategory(std::string_view name, const Score& score) {
    const Category& category = categoryNamed(name);
    // Checked before anything else happens, so a rejected score is neither posted nor stored.
    const auto value = valueOf(score, category);
    if (!value) {
        fail(kModule, "addScoreToCategory", fmt::format("no score of category {}", name));
    }
    Info info = getInfoForCategory(name);
    if (category.leaderboard) {
        gameNetwork_.postHighScore(category.leaderboard->id, *value);
    }
    // The latest list grows at the front and the best list at the back, where sorting then finds
    // the score its place. Both are cut only afterwards, so the oldest and the lowest ranked
    // entries drop out.
    info.scores.insert(info.scores.begin(), score);
    info.highScores.push_back(score);
    info.highScores = sorted(std::move(info.highScores), category);
    truncate(info.scores, category.size);
    truncate(info.highScores, category.size);
    store(name, info);
}

// The reference points into `config_`, so it holds for as long as the categories stay unchanged.
const Category& ZelHighScoresManager::categoryNamed(std::string_view name) const {
    const auto found = config_.categories.find(name);
    if (found == config_.categories.end()) {
        fail(kModule, "getInfoForCategory", fmt::format("category {} not found!", name));
    }
    return found->second;
}

void ZelHighScoresManager::store(std::string_view name, const Info& info) {
    Json& record = table::makeObject(settings_.record(kHighScoresSettingsKey)[std::string(name)]);
    record["scores"] = info.scores;
    record["highScores"] = info.highScores;
}

} // namespace zel
