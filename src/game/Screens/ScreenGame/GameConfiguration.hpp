#pragma once

#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/EnemyStage.hpp"
#include "game/Screens/ScreenGame/FloorStage.hpp"
#include "game/Screens/ScreenGame/ItemStage.hpp"
#include "game/Screens/ScreenGame/Score.hpp"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Analytics;
}

namespace zel {
class ZelCredits;
class ZelLibrary;
struct UiContext;
} // namespace zel

namespace game {

/// Every tuning value of a run, in content units and units per second.
struct GameConfiguration {
    static constexpr int kUsualLives = 3;

    /// For Nubo, with the usual lives.
    explicit GameConfiguration(const zel::UiContext& ui);

    /// For the hero that the player has chosen and the lives that the player owns. Logs the choice.
    static GameConfiguration create(zel::ZelLibrary& library, engine::Analytics& analytics);

    static int getLivesNumber(const zel::ZelCredits& credits);
    static std::optional<std::string_view> highscoreCategoryForCharacterName(std::string_view name);

    std::string_view characterName = CharacterNameNubo;
    std::string_view characterInitialState = CharacterStateDefault;
    double characterInitialX = 100;
    double characterInitialY; ///< Before the banner's lift.
    int livesCount = kUsualLives;
    int combo = 0;
    int maxCombo = 20;
    Milliseconds invincibilityDuration = 3500ms;
    /// How long the effect of each kind of item lasts.
    std::map<std::string_view, Milliseconds> itemsDuration{{ItemIdHeavy, 10s}};
    Score::Rules scoreRules;
    int initialEnemyLevel = 1;
    /// One entry for each obstacle level.
    std::vector<EnemyStage::Options> enemyLevelsParams;
    FloorStage::Options floorParams;
    ItemStage::Options itemParams;
};

} // namespace game
