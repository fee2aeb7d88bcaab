/*
 * Turns the screen's dimensions and fixed tables into the options of the obstacle, floor and item
 * stages, then adjusts them to the player. The constructor gives a complete set for the default
 * hero. create() builds on that, replacing only the hero's name and the number of lives from the
 * stored settings and credits.
 */
#include "game/Screens/ScreenGame/GameConfiguration.hpp"

#include "engine/device/Analytics.hpp"
#include "game/Screens/ScreenGame/CharacterConfiguration.hpp"
#include "game/Sprites/SpriteSet.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/storage/ZelCredits.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace game {
namespace {

using Screen = zel::ZelScreenDimensions;

constexpr int kExtraLives = 2;
/// Above the bottom of the screen, which the floor is laid by. Where the screen is at least as wide
/// as a phone's, its top is at 0, so this is 60 short of its height; a taller screen's height would
/// put the hero into the ground, or under it.
constexpr double kStartHeight = 60;

// The length of a row in kEnemyChances, and the bound for the indices in kEnemyLadder. A new table
// needs a column in every row, an entry in kEnemiesPerBatch and a place on the ladder.
constexpr std::size_t kEnemyTableCount = 5;
using PerTable = std::array<int, kEnemyTableCount>;

/// The chance of each kind in each of the five obstacle tables, in per cent.
// clang-format off
constexpr auto kEnemyChances = std::to_array<std::pair<std::string_view, PerTable>>({
    {EnemyIdSingleLog,    {70, 22, 20,  0,  0}},
    {EnemyIdDoubleLog,    { 0,  2,  5, 25,  0}},
    {EnemyIdTripleLog,    { 0,  0,  0,  5, 25}},
    {EnemyIdQuadrupleLog, { 0,  0,  0,  0,  0}},
    {EnemyIdLogPyramid,   { 0,  0,  0,  5, 25}},
    {EnemyIdLogPyramid2,  { 0,  0,  0,  0,  3}},
    {EnemyIdSnake,        { 0, 17, 15,  0,  0}},
    {EnemyIdCactus,       { 0, 17, 15,  0,  0}},
    {EnemyIdPlant,        { 0,  2,  5, 15,  0}},
    {EnemyIdStone,        { 0,  2,  5, 15, 10}},
    {EnemyIdPlantTop,     { 0,  2,  5, 10, 17}},
    {EnemyIdSpider,       { 0,  0,  0,  0, 20}},
    {EnemyIdWeb,          { 0,  0,  0, 10,  0}},
    {EnemyIdThorn1,       {15,  6,  5,  0,  0}},
    {EnemyIdThorn2,       {15,  6,  5,  0,  0}},
    {EnemyIdThorn3,       { 0, 12, 10,  5,  0}},
    {EnemyIdThorn4,       { 0, 12, 10, 10,  0}},
});
// clang-format on
constexpr PerTable kEnemiesPerBatch{15, 10, 15, 20, 25};
/// The table of each obstacle level.
constexpr auto kEnemyLadder = std::to_array<std::size_t>({0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4});

// All tables share the length 14400, so the batch size sets the density: 15 obstacles average 960
// apart, 25 average 576. Even 25 at the minimum of 300 take 7500, which leaves room for chance. An
// index past the last table throws.
EnemyStage::Options enemyTable(const Screen& screen, std::size_t table) {
    EnemyStage::Options options{
        .stage = {.minimumBufferSize = 1,
                  .stageOffsetLeft = screen.screenLeft,
                  .stageOffsetRight = screen.screenRight + screen.screenWidth / 2},
        .frequencyEnemies = kEnemiesPerBatch.at(table),
        .frequencyDistance = 14400,
        .minimumOffsetX = 300,
    };
    // Picks one column out of the rows. A column adds up to 100, as in 70 + 15 + 15 for the first,
    // so a change to one chance has to be balanced in another row. Kinds with 0 are passed on as
    // well.
    for (const auto& [id, chances] : kEnemyChances) {
        options.probabilities.push_back({id, chances.at(table)});
    }
    return options;
}

// A tile is as wide as the screen. Its centre lies 35 above the bottom and its top 81.5 higher;
// the inset of 75 puts the ground 41.5 above the bottom. The hero starts at 60, so his position is
// 18.5 above the ground, and changing one of these numbers affects the others.
FloorStage::Options floorTable(const Screen& screen, const zel::ZelUtil& art) {
    return {
        .stage = {.minimumBufferSize = 1,
                  .stageOffsetLeft = screen.screenLeft - screen.screenWidth / 2,
                  .stageOffsetRight = screen.screenRight + screen.screenWidth / 2},
        .firstTile = {.sheet = loadGameSheet(art, "Game-sheet"),
                      .imageName = "plataforma_grama",
                      .position = {screen.centerX, screen.screenBottom - 35},
                      .size = {screen.screenWidth, 163},
                      .floorInsetTop = 75,
                      .floorInsetLeft = 10,
                      .floorInsetRight = 10},
    };
}

// Heights follow the screen's width, not its height: at 320 wide, y is about 21 above the centre
// and yDelta is 64.
ItemStage::Options itemTable(const Screen& screen) {
    return {
        .stage = {.minimumBufferSize = 1,
                  .stageOffsetRight = screen.screenRight + screen.screenWidth},
        .x = screen.centerX - 100,
        .y = screen.centerY - screen.screenWidth / 15,
        .yDelta = screen.screenWidth / 5,
        .minimumOffsetX = 20,
        .frequencyItems = 4,
        .frequencyDistance = 480,
        .probabilities = {{ItemIdFruit, 97}, {ItemIdHeavy, 3}},
    };
}

} // namespace

GameConfiguration::GameConfiguration(const zel::UiContext& ui)
    : characterInitialY(ui.screen.screenBottom - kStartHeight),
      floorParams(floorTable(ui.screen, ui.art)), itemParams(itemTable(ui.screen)) {
    // A level is an index into this list, and several levels can share a table: entries 3, 4 and 5
    // all use table 2. The ladder's 11 steps give 11 entries.
    for (const std::size_t table : kEnemyLadder) {
        enemyLevelsParams.push_back(enemyTable(ui.screen, table));
    }
}

GameConfiguration GameConfiguration::create(zel::ZelLibrary& library,
                                            engine::Analytics& analytics) {
    // A setting that is absent or not a string falls back to Nubo.
    const std::string name = engine::asString(library.settings().read(kCurrentCharacterNameKey))
                                 .value_or(std::string(CharacterNameNubo));
    analytics.logEvent("startGame_" + name);

    GameConfiguration configuration(library.ui());
    // characterName is only a view, so it must not point into the local name, which is gone after
    // the return.
    configuration.characterName = characterConfiguration(name).charName;
    configuration.livesCount = getLivesNumber(library.credits());
    return configuration;
}

int GameConfiguration::getLivesNumber(const zel::ZelCredits& credits) {
    // Credits are not counted up: one or ten of them both give 3 + 2 = 5 lives, and a missing
    // entry counts as 0.
    return kUsualLives + (credits.getCredits(kCreditExtraLife).value_or(0) > 0 ? kExtraLives : 0);
}

std::optional<std::string_view>
GameConfiguration::highscoreCategoryForCharacterName(std::string_view name) {
    for (const auto& [hero, category] : {
             std::pair{CharacterNameNubo, kHighscoreCategoryNubo},
             std::pair{CharacterNameRudor, kHighscoreCategoryRudor},
             std::pair{CharacterNameNuboBat, kHighscoreCategoryBatNubo},
             std::pair{CharacterNameNuboBuoy, kHighscoreCategoryFloatNubo},
         }) {
        if (hero == name) {
            return category;
        }
    }
    // An unknown name gives no category, and the caller decides what that means.
    return std::nullopt;
}

} // namespace game
