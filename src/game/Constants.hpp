/*
 * Holds the texts and numbers on which separate modules have to agree, from scene paths and
 * settings keys to event names, body ids and a few values of play. Modules name the constant
 * instead of repeating its text, so a misspelling fails to compile instead of silently matching
 * nothing. Many of the texts also occur outside the code, in saved settings, deployment keys or
 * assets, and cannot be changed here alone. The views point at literals, which last as long as the
 * program, so a copied view does not dangle.
 */
#pragma once

#include "engine/core/Time.hpp"
#include "engine/physics/Fixture.hpp"
#include "zellibrary/core/ZelNotification.hpp"

#include <array>
#include <string>
#include <string_view>

/// The vocabulary that the game's modules share.

namespace game {

using namespace std::chrono_literals;
using engine::Milliseconds;

// Module paths use dots; folders of files use slashes and end with one.
inline constexpr std::string_view resourcesPath = "assets.";
// The closing slash matters, since within() joins without adding a separator:
// generalResourcesFolder and "bg.jpg" give "assets/General/bg.jpg".
inline constexpr std::string_view resourcesFolder = "assets/";
inline constexpr std::string_view soundsResourcesFolder = "assets/Sounds/";
inline constexpr std::string_view generalResourcesPath = "assets.General.";
inline constexpr std::string_view generalResourcesFolder = "assets/General/";
inline constexpr std::string_view gameResourcesPath = "assets.ScreenGame.";
inline constexpr std::string_view gameResourcesFolder = "assets/ScreenGame/";
// A complete dotted name, the same text as generalResourcesPath followed by "general"; nothing is
// to be appended to it.
inline constexpr std::string_view generalSheetName = "assets.General.general";
inline constexpr std::string_view spritesPath = "Sprites.";
inline constexpr std::string_view screensPath = "Screens.";
inline constexpr std::string_view gameScreenPath = "Screens.ScreenGame.";
// Dotted module paths in spite of the word Folder in these names, so they are no prefixes for
// files. within(homeScreenFolder, "ScreenHome") gives the text of homeSceneName.
inline constexpr std::string_view homeScreenFolder = "Screens.ScreenHome.";
inline constexpr std::string_view characterSelectionScreenFolder =
    "Screens.ScreenCharacterSelection.";
inline constexpr std::string_view gameOverScreenFolder = "Screens.ScreenGameOver.";
inline constexpr std::string_view pauseScreenFolder = "Screens.ScreenPause.";
inline constexpr std::string_view settingsScreenFolder = "Screens.ScreenSettings.";
inline constexpr std::string_view shopScreenFolder = "Screens.ScreenShop.";

inline constexpr std::string_view kGameFont = "cartwheel";

/// A name within one of the paths or folders above.
inline std::string within(std::string_view prefix, std::string_view name) {
    // Plain joining: a prefix without its final dot or slash would run into the name. It serves
    // for setting keys too, as when "leaderboards." and "highScore" become
    // "leaderboards.highScore". The result owns its text, so neither argument has to outlive the
    // call.
    return std::string(prefix).append(name);
}

// Full names, each repeating its screen's prefix from above as a literal. Moving a screen
// therefore means changing two constants, the prefix and the scene name.
inline constexpr std::string_view homeSceneName = "Screens.ScreenHome.ScreenHome";
inline constexpr std::string_view characterSelectionSceneName =
    "Screens.ScreenCharacterSelection.ScreenCharacterSelection";
inline constexpr std::string_view gameSceneName = "Screens.ScreenGame.ScreenGame";
inline constexpr std::string_view gameOverSceneName = "Screens.ScreenGameOver.ScreenGameOver";
inline constexpr std::string_view pauseSceneName = "Screens.ScreenPause.ScreenPause";
inline constexpr std::string_view settingsSceneName = "Screens.ScreenSettings.ScreenSettings";
inline constexpr std::string_view shopSceneName = "Screens.ScreenShop.ScreenShop";

// Credits. All but the coins are owned when their balance is above 0.
inline constexpr std::string_view kCreditCoins = "kCreditCoins";
// Goes into the advertising table as its noAdsCredit, so the ads and the rest of the game have to
// use this same name.
inline constexpr std::string_view kCreditNoAds = "kCreditNoAds";
inline constexpr std::string_view kCreditExtraLife = "kCreditExtraLife";
inline constexpr std::string_view kCreditRudor = "kCreditRudor";
inline constexpr std::string_view kCreditNuboBat = "kCreditNuboBat";
inline constexpr std::string_view kCreditNuboBuoy = "kCreditNuboBuoy";

// Products are named apart from the credits, and the endings can differ: "kProductExtraLives" is
// plural where "kCreditExtraLife" is singular. Replacing one prefix by the other does not turn
// every product into its credit.
inline constexpr std::string_view kProductExtraLives = "kProductExtraLives";
inline constexpr std::string_view kProductRudor = "kProductRudor";
inline constexpr std::string_view kProductNuboBat = "kProductNuboBat";
inline constexpr std::string_view kProductNuboBuoy = "kProductNuboBuoy";

// Keys of the settings file.
inline constexpr std::string_view kFirstPlayKey = "firstPlay";
// These texts are the keys under which values are stored. After a change of text, values saved
// earlier are no longer found under the new key.
inline constexpr std::string_view kBoughtSomethingKey = "boughtSomething";
inline constexpr std::string_view kTotalPlayKey = "totalPlay";
inline constexpr std::string_view kCurrentCharacterNameKey = "currentCharacterName";
inline constexpr std::string_view kHasShownBatAlertKey = "hasShownBatAlert";
// One key for the scores of all heroes: its value is an object with a number for each category,
// such as 1200 under "kHighscoreCategoryNubo".
inline constexpr std::string_view kHighscoresSettingsKey = "kHighscoresSettingsKey";

// Member names within the stored table of scores. HighscoreManager reads a missing member as 0, so
// renaming a category makes its old best look like 0.
inline constexpr std::string_view kHighscoreCategoryNubo = "kHighscoreCategoryNubo";
inline constexpr std::string_view kHighscoreCategoryRudor = "kHighscoreCategoryRudor";
inline constexpr std::string_view kHighscoreCategoryBatNubo = "kHighscoreCategoryBatNubo";
inline constexpr std::string_view kHighscoreCategoryFloatNubo = "kHighscoreCategoryFloatNubo";

// Each name is used twice: OnlineConfig.cpp looks up its identifier under "leaderboards." and the
// name, and HighscoreManager posts to it. The first belongs to no hero category, so
// setHighscoreForCategory posts nothing there.
inline constexpr std::string_view kLeaderboardAllHighscores = "highScore";
inline constexpr std::string_view kLeaderboardNuboHighscores = "nuboHighScore";
inline constexpr std::string_view kLeaderboardRudorHighscores = "rudorHighScore";
inline constexpr std::string_view kLeaderboardBatNuboHighscores = "batNuboHighScore";
inline constexpr std::string_view kLeaderboardFloatNuboHighscores = "floatNuboHighScore";

/// What a finished run hands over.
struct RunResult {
    // Text that the result owns, unlike the views in this header, so it stays valid when the run
    // that filled it is gone.
    std::string characterName;
    double score = 0;
    double highscore = 0;
    int coins = 0;
};

// The template argument is the payload that belongs to the name, and an empty list means that
// there is none. Sender and listener share the constant, so the compiler holds both to the same
// type: a score is a double, lives and combo are whole numbers.
inline constexpr zel::Notification<double> scoreChangedNotification{"scoreChanged"};
inline constexpr zel::Notification<int> livesChangedNotification{"livesChanged"};
inline constexpr zel::Notification<int> comboChangedNotification{"comboChanged"};
inline constexpr zel::Notification<> comboCompletedNotification{"comboCompleted"};
inline constexpr zel::Notification<> pauseNotification{"pauseEvent"};
inline constexpr zel::Notification<> resumeNotification{"resumeEvent"};
inline constexpr zel::Notification<> restartNotification{"restartEvent"};
inline constexpr zel::Notification<> exitGameNotification{"exitGameNotification"};
inline constexpr zel::Notification<RunResult> gameOverNotification{"gameOverNotification"};

// The kinds of body, as their objects' ids.
inline constexpr std::string_view CharacterId = "character";
// These ids tell what a body has touched, so they have to stay distinct from each other and from
// the obstacle ids below.
inline constexpr std::string_view PlatformId = "platform";
inline constexpr std::string_view ItemIdFruit = "fruit";
inline constexpr std::string_view ItemIdHeavy = "heavy";
inline constexpr std::string_view ItemIdSpecial = "special";

// The kinds of obstacle; each is also the name of its sprite sequence.
inline constexpr std::string_view EnemyIdSingleLog = "log";
// A new kind needs a sprite sequence of the same name, and an entry in EnemyIds if its touch is to
// cost a life. The size of that array is deduced from its entries, so no count has to be adjusted.
inline constexpr std::string_view EnemyIdDoubleLog = "log2";
inline constexpr std::string_view EnemyIdTripleLog = "log3";
inline constexpr std::string_view EnemyIdQuadrupleLog = "log4";
inline constexpr std::string_view EnemyIdLogPyramid = "log21";
inline constexpr std::string_view EnemyIdLogPyramid2 = "log221";
inline constexpr std::string_view EnemyIdSnake = "snake";
inline constexpr std::string_view EnemyIdCactus = "cactus";
inline constexpr std::string_view EnemyIdPlant = "carnivore_plant";
inline constexpr std::string_view EnemyIdStone = "stone";
inline constexpr std::string_view EnemyIdPlantTop = "poisonous_plant";
inline constexpr std::string_view EnemyIdSpider = "spider";
inline constexpr std::string_view EnemyIdWeb = "web";
// The one obstacle id that is not in EnemyIds. It names the pair, while the spider and the web
// each meet the hero as a body with its own id, so a search of the array for "spiderweb" finds
// nothing.
inline constexpr std::string_view EnemyIdSpiderWeb = "spiderweb";
inline constexpr std::string_view EnemyIdSpiderNoWeb = "spiderNoWeb";
inline constexpr std::string_view EnemyIdThorn1 = "thorn1";
inline constexpr std::string_view EnemyIdThorn2 = "thorn2";
inline constexpr std::string_view EnemyIdThorn3 = "thorn3";
inline constexpr std::string_view EnemyIdThorn4 = "thorn4";

/// The kinds whose touch costs a life. A spider with its web is two bodies, each of its own kind.
inline constexpr std::array EnemyIds{
    EnemyIdSingleLog,   EnemyIdDoubleLog, EnemyIdTripleLog, EnemyIdQuadrupleLog, EnemyIdLogPyramid,
    EnemyIdLogPyramid2, EnemyIdSnake,     EnemyIdCactus,    EnemyIdPlant,        EnemyIdStone,
    EnemyIdPlantTop,    EnemyIdSpider,    EnemyIdWeb,       EnemyIdSpiderNoWeb,  EnemyIdThorn1,
    EnemyIdThorn2,      EnemyIdThorn3,    EnemyIdThorn4,
};

// The wording differs from that of the highscore categories, "nuboBat" here against "BatNubo"
// there, so a category cannot be formed by putting a prefix before the name.
inline constexpr std::string_view CharacterNameNubo = "nubo";
inline constexpr std::string_view CharacterNameRudor = "rudor";
inline constexpr std::string_view CharacterNameNuboBat = "nuboBat";
inline constexpr std::string_view CharacterNameNuboBuoy = "nuboBuoy";
// Unlike the other heroes, this one has no highscore category or leaderboard in this header.
inline constexpr std::string_view CharacterNameBobcat = "bobcat";
inline constexpr std::string_view CharacterStateDefault = "defaultState";
inline constexpr std::string_view CharacterStateHeavy = "heavyState";

// Sound titles, and the groups in which they are loaded.
inline constexpr std::string_view kBGMGame = "bgmGame";
// The sound of every button made by MenuScene::addButton, so replacing it changes all of those
// menus at once.
inline constexpr std::string_view kButtonSound1 = "buttonSound1";
inline constexpr std::string_view kButtonSound2 = "buttonSound2";
inline constexpr std::string_view kFruitSound = "kFruitSound";
inline constexpr std::string_view kBadItemSound = "kBadItemSound";
inline constexpr std::string_view kCompleteComboSound = "completeCombo";
inline constexpr std::string_view kHitSound1 = "hit1";
inline constexpr std::string_view kHitSound2 = "hit2";
inline constexpr std::string_view kSoundJump1 = "jump1";
inline constexpr std::string_view kSoundJump2 = "jump2";
inline constexpr std::string_view kSoundGlide = "glide";
inline constexpr std::string_view kSoundDeath = "death";
inline constexpr std::string_view kBossDeathSound = "bossDeathSound";
inline constexpr std::string_view kBossHitSound = "bossHitSound";
inline constexpr std::string_view kBossRunningSound = "bossRunningSound";
// A group is named by its own text, not by a prefix of its titles, so a title does not show to
// which group it belongs.
inline constexpr std::string_view kGeneralSoundGroup = "generalSoundGroup";
inline constexpr std::string_view kGameSoundGroup = "gameSoundGroup";

/// The floor meets the hero and the boss (1), collectibles (4) and obstacles (8).
inline constexpr engine::CollisionFilter CollisionFilterPlatform{.categoryBits = 2, .maskBits = 13};

/// Saturday, the day on which the bat hero is free.
inline constexpr int kBaturday = 7;
/// From the start of a countdown to the boss.
inline constexpr Milliseconds kBossInterval = 30s;
/// How much faster than the hero the boss rolls, in units per second.
inline constexpr double kBossSpeed = 175;

} // namespace game
