/*
 * Gathers everything the library has to know about this game into one `LibraryConfig`. Small
 * functions each build one table from constants, and `zelConfig` puts them in place and reads the
 * store and analytics identifiers from the deployment. The tables depend on each other by name:
 * products give and charge credits that `initialCredits` lists, so a change to one may need a
 * change to the other.
 */
#include "game/ZelConfig.hpp"

#include "engine/core/Deployment.hpp"
#include "game/AdsConfig.hpp"
#include "game/Constants.hpp"
#include "game/OnlineConfig.hpp"
#include "game/config.hpp"
#include "zellibrary/old/ButtonKit.hpp"

namespace game {
namespace {

zel::BaseConfig baseConfig(const engine::Deployment& deployment) {
    return {.debug = false,
            .appstoreID = deployment.value("store.appstoreID"),
            .androidBundle = deployment.value("store.androidBundle")};
}

// The values differ in type: the first-play entry is the text "YES", not a boolean, and code that
// reads it has to compare it as text. The chosen character starts as the plain Nubo, who is not
// sold in `productTable`.
zel::ZelSettingsFile::Config defaultSettings() {
    return {
        {kFirstPlayKey, "YES"},
        {kBoughtSomethingKey, false},
        {kTotalPlayKey, 0},
        {kCurrentCharacterNameKey, CharacterNameNubo},
        {kHasShownBatAlertKey, false},
    };
}

// Every balance starts at zero. The list covers each credit that `productTable` gives or charges.
zel::ZelCredits::Config initialCredits() {
    zel::ZelCredits::Config credits;
    for (const std::string_view name : {kCreditCoins, kCreditNoAds, kCreditExtraLife, kCreditRudor,
                                        kCreditNuboBat, kCreditNuboBuoy}) {
        credits.push_back({.name = std::string(name), .quantity = 0});
    }
    return credits;
}

// Each product is paid for with coins: buying it adds to one credit and takes from `kCreditCoins`.
zel::ZelProducts::Config productTable() {
    zel::ZelProducts::Config table;
    // Takes the amount gained before the price; both are plain balances, so swapping them would
    // still compile. Adding a product twice replaces its first entry.
    const auto add = [&table](std::string_view product, std::string_view credit,
                              zel::Balance quantity, zel::Balance coins) {
        table[std::string(product)] = {
            .purchaseCredits = {{std::string(credit), quantity}},
            .chargeCredits = std::vector<zel::CreditAmount>{{std::string(kCreditCoins), coins}}};
    };
    // 1000 coins buy 2 extra lives.
    add(kProductExtraLives, kCreditExtraLife, 2, 1000);
    // For the characters, the 1000 is the quantity of the credit gained and the last number is the
    // price: Rudor costs 600 coins, the bat 2000 and the buoy 400.
    add(kProductRudor, kCreditRudor, 1000, 600);
    add(kProductNuboBat, kCreditNuboBat, 1000, 2000);
    add(kProductNuboBuoy, kCreditNuboBuoy, 1000, 400);
    return table;
}

// Each sound belongs to one group: the music and the buttons to the general group, the sounds of
// play to the game group.
zel::ZelAudio::Config soundTable() {
    zel::ZelAudio::Config table;
    // `entry` carries only the playback options; a file or group set in it by the caller is
    // overwritten below.
    const auto add = [&table](std::string_view title, std::string_view file, std::string_view group,
                              zel::SoundEntry entry = {}) {
        entry.file = within(soundsResourcesFolder, file);
        entry.groups = {std::string(group)};
        table.sounds.emplace(title, std::move(entry));
    };
    // The one entry marked as background, fading over a second at either end.
    add(kBGMGame, "bgm_game.mp3", kGeneralSoundGroup,
        {.isBackground = true, .loops = -1, .fadein = 1s, .fadeout = 1s});
    add(kButtonSound1, "button1.mp3", kGeneralSoundGroup);
    add(kButtonSound2, "button2.mp3", kGeneralSoundGroup);
    add(kFruitSound, "fruta.mp3", kGameSoundGroup);
    add(kBadItemSound, "bad_item.mp3", kGameSoundGroup);
    add(kCompleteComboSound, "completecombo.mp3", kGameSoundGroup);
    add(kHitSound1, "hit1.mp3", kGameSoundGroup);
    add(kHitSound2, "hit2.mp3", kGameSoundGroup);
    add(kSoundJump1, "jump1.mp3", kGameSoundGroup);
    add(kSoundJump2, "jump2.mp3", kGameSoundGroup);
    // Fades out over half a second when the glide ends, where the other effects set no fade.
    add(kSoundGlide, "wind.mp3", kGameSoundGroup, {.fadeout = 500ms});
    add(kSoundDeath, "death.mp3", kGameSoundGroup);
    add(kBossDeathSound, "bossCrash.mp3", kGameSoundGroup);
    add(kBossHitSound, "bossHit.mp3", kGameSoundGroup);
    add(kBossRunningSound, "bossRunning.mp3", kGameSoundGroup);
    return table;
}

} // namespace

// Returns a complete, independent configuration on each call and keeps no state. `NuboGetaway`
// calls it first of all, to build the library.
zel::LibraryConfig zelConfig(const engine::Deployment& deployment) {
    zel::LibraryConfig config;
    config.configZel = baseConfig(deployment);
    config.store = {.google = true};
    // Asks for the button kit, which the start-up later takes from the library and hands to
    // `Style`.
    config.requireConfig = {{std::string(zel::kButtonKitName), "v1"}};
    config.art = artConfig();

    config.configZelVersion = {.version = 1};
    config.configZelSettingsFile = defaultSettings();
    config.configZelCredits = initialCredits();
    config.configZelAudio = soundTable();
    config.configZelProducts = productTable();
    config.configZelAnalytics = {.iOS = deployment.value("analytics.iOS"),
                                 .android = deployment.value("analytics.android")};
    // The advertising and online tables are written into the same `config` by their own functions,
    // so they have to run before it is returned.
    addAdTables(config, deployment);
    addOnlineTables(config, deployment);
    return config;
}

} // namespace game
