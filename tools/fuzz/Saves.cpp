/*
 * Feeds one fuzz input to the library as its save files, and checks that the library copes with
 * them and can save again. The input's parts are planted before the boot; then each helper
 * exercises one group of features on the loaded state. Where a helper drops a result, the call is
 * there only to be run without an exception or a crash. Last, a second boot on the same
 * directories must find the coins and the mark that the first one left.
 */
#include "engine/device/LocalNotifications.hpp"
#include "fuzz/Input.hpp"
#include "fuzz/Rig.hpp"
#include "fuzz/Targets.hpp"
#include "zellibrary/progression/ZelAchievementsManager.hpp"
#include "zellibrary/progression/ZelGameLevelsManager.hpp"
#include "zellibrary/progression/ZelHighScoresManager.hpp"
#include "zellibrary/progression/ZelPlayerLevelManager.hpp"
#include "zellibrary/progression/ZelTrialsManager.hpp"
#include "zellibrary/shop/ZelShop.hpp"
#include "zellibrary/storage/ZelDB.hpp"
#include "zellibrary/storage/ZelSettingsDB.hpp"

#include <array>
#include <chrono>

namespace fuzz {
namespace {

using namespace std::chrono_literals;

// The index is also the number of the input part, so a new order would send the parts of existing
// seeds to other files.
constexpr std::array<std::string_view, 5> kFiles{
    zel::ZelSettingsFile::kFileName, zel::ZelCredits::kFileName,
    zel::ZelAchievementsManager::kFileName, "notifications.json", zel::ZelDB::kFileName};

void useCredits(engine::Engine& engine, zel::ZelLibrary& library) {
    zel::ZelCredits& credits = library.credits();
    // The planted file may hold a negative balance, which is not the purchase's doing. From 50
    // coins the price of 60 must be refused; from -5 nothing is checked.
    const bool wasInDebt = credits.getCredits(Rig::kCoins) < 0;
    library.shop().buy(library.products().getProduct("gem"));
    require(wasInDebt || credits.getCredits(Rig::kCoins) >= 0, "a purchase makes no debt");
    credits.addCredits(Rig::kCoins, 3);

    zel::ZelTrialsManager trials(credits, library.settings(), engine.clock(),
                                 {.trialsCredit = "gems"});
    trials.timeToUpdate();
    trials.timeToFullTrials();
    trials.check();
}

void useLevels(engine::Engine& engine, zel::ZelSettingsFile& settings) {
    zel::ZelGameLevelsManager levels(settings, {.levels = {{"a"}, {"b", true}, {"c"}}});
    levels.getLevel();
    levels.goToNextLevel(true);
    levels.goToPreviousLevel();
    levels.setLevelLockedByName("c", true);

    zel::ZelPlayerLevelManager player(settings, engine.events(), engine.console(), {});
    player.increaseExperience(2000);
    player.increaseLevel();
    player.calculateExperienceForLevel(7, player.getLevel());
}

void useScores(zel::ZelLibrary& library) {
    zel::ZelHighScoresManager scores(
        library.settings(), library.gameNetwork(),
        {.categories = {{"plain", {.sort = zel::kSortDescending, .size = 3}}}});
    scores.addScoreToCategory("plain", 5);
    scores.getInfoForCategory("plain");
}

void useAchievements(engine::Engine& engine, zel::ZelLibrary& library) {
    const zel::Conditions jumps{{"jump", {.value = 2.0, .cumulative = true}}};
    zel::ZelAchievementsManager manager(
        {engine.events(), engine.console(), engine.analytics(), library.tableFiles(),
         library.settings(), library.gameNetwork()},
        {{.achievements = {{.conditions = jumps}, {.sequentialConditions = {{jumps, jumps}}}},
          .achievementsBufferSize = 2}});
    // Asked before any event is posted, so the percentages come from the state that the manager
    // starts with.
    for (const auto& achievement : manager.getCurrentAchievements().achievements) {
        zel::getAchievementCompletePercent(*achievement);
        zel::getPersistAchievementCompletePercent(*achievement);
    }
    // Each event alone meets the value of 2.0; the second achievement needs that twice in
    // sequence, which three events cover.
    for (int i = 0; i < 3; ++i) {
        manager.postEvent("jump", 2.0);
    }
    manager.updateLevel();
    manager.updateCurrentAchievements();
}

void useTheRest(engine::Engine& engine, zel::ZelLibrary& library) {
    zel::ZelVersion(library.settings(), library.loader(), engine.console(), {{.version = 3}})
        .init();
    library.rating().logEvent("win");
    engine.localNotifications().schedule(1s, {});

    zel::ZelSettingsDB table(library.db(), engine.console(), {{"name", "none"}}, true);
    table.init();
    // A missing value counts as empty and becomes "+", while "ab" becomes "ab+".
    table.save("name", table.load("name").value_or("") + '+');
}

} // namespace

void readSaves(const Input& input) {
    Rig rig;
    rig.config.configZelRating = {
        {.daysToPrompt = 2, .usesToPrompt = 3, .customEvents = {{"win", {2}}}}};
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        rig.plant(rig.options.directories.documents / kFiles[i], input.part(i));
    }

    zel::ZelLibrary& library = rig.boot();
    rig.perform([&] {
        useCredits(rig.engine(), library);
        useLevels(rig.engine(), library.settings());
        useScores(library);
        useAchievements(rig.engine(), library);
        useTheRest(rig.engine(), library);
    });
    rig.accept();
    // Read only after the alerts and the popup are dealt with, as these may still change the
    // balance.
    const auto coins = library.credits().getCredits(Rig::kCoins);
    library.settings().write("mark", true);
    rig.shutDown();

    // `library` dangles from here on, because the shutdown destroyed its owner.
    zel::ZelLibrary& next = rig.boot();
    require(next.credits().getCredits(Rig::kCoins) == coins && next.settings().read("mark") == true,
            "what was saved loads again");
}

} // namespace fuzz
