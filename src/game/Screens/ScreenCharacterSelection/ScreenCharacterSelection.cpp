/*
 * Shows a card for each hero, stores the chosen one's name in the settings and starts the game or
 * returns home. onCreate() settles the Baturday question first, since that may rewrite the stored
 * name from which the cards take their starting selection. enter() then centres the chosen card
 * and starts listening to the shop, and exit() ends the listening. The choice itself lives in the
 * settings, not in the screen.
 */
#include "game/Screens/ScreenCharacterSelection/ScreenCharacterSelection.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Json.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ProductCards/ProductCardList.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/shop/ZelProducts.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace game {
namespace {

struct Hero {
    std::string_view name;
    const char* title;
    const char* description;
    double descriptionSize;
    /// Both are empty for the hero whom everybody has.
    std::string_view product;
    std::string_view credit;
};

// The order here is the order of the cards, and chosenPosition() counts along it. The first hero
// is also its fallback, so he should be one whom everybody has.
constexpr std::array<Hero, 4> kHeroes{{
    {CharacterNameNubo, "Nubo", "Our hero is ready to run to his love, Rudor.", 15},
    {CharacterNameNuboBuoy, "Float Nubo", "His cute float keeps him safe on water!", 17,
     kProductNuboBuoy, kCreditNuboBuoy},
    {CharacterNameRudor, "Rudor", "Nubo's love, she runs from evil Ziz Ededor!", 15, kProductRudor,
     kCreditRudor},
    {CharacterNameNuboBat, "Bat Nubo", "With his awesome cape he can glide!", 16, kProductNuboBat,
     kCreditNuboBat},
}};

constexpr double kTitleSize = 18;
constexpr Milliseconds kBackTime = 400ms;

bool isOwned(const Hero& hero, const zel::ZelCredits& credits) {
    // A hero without a credit counts as owned before the credits are asked. A missing balance
    // compares as less than 0, so it means not owned, just as a balance of 0 does.
    return hero.credit.empty() || credits.getCredits(hero.credit) > 0;
}

} // namespace

ScreenCharacterSelection::ScreenCharacterSelection(const Services& services)
    : MenuScene(services), settings_(services.library.settings()) {}

void ScreenCharacterSelection::onCreate(engine::Group& view,
                                        const engine::SceneParams* /*params*/) {
    const bool isBaturday = checkBaturday();
    addForest(view);
    addFoliage(view);
    services_.style.addScreenTitle(view,
                                   {.title = "Choose Your Character", .fontSize = kTitleSize});
    // One choice at a time and at least one: choosing another hero replaces the current one, and a
    // tap on the chosen card's checkbox cannot clear it.
    cards_ = newProductCardList(view, services_,
                                {.xOffset = kCardMargin,
                                 .items = describeHeroes(view, isBaturday),
                                 .allowMultipleSelection = false,
                                 .minimumSelectedCells = 1});
    placeLeft(addButton(view, {.label = "Back"}, [this] { goHome(); }));
    placeRight(addButton(view, {.label = "Play"}, [this] { play(); }));
    coins_ = addBalance(view, services_);
}

void ScreenCharacterSelection::enter() {
    // The result needs no null test: chosenPosition() gives 1 to 4, and the list has a card for
    // every hero.
    cards_->focusOnItem(*cards_->cellForIndex(chosenPosition()));
    purchases_.emplace(services_, *cards_, *coins_,
                       PurchaseListeners::Options{.showCheckboxOnPurchase = true});
}

void ScreenCharacterSelection::onBackKey() {
    playButtonSound();
    goHome();
}

bool ScreenCharacterSelection::checkBaturday() {
    if (services_.engine.clock().localDate().weekday != kBaturday ||
        services_.library.products().getProduct(kProductNuboBat)->alreadyBoughtProduct()) {
        // Clearing the flag on such a visit lets a later Baturday be announced again.
        settings_.write(kHasShownBatAlertKey, false);
        settings_.write(kCurrentCharacterNameKey, CharacterNameNubo);
        return false;
    }
    // Whatever does not read as true counts as not yet announced. The flag is set below, so
    // further visits on the same day stay quiet.
    if (engine::asBool(settings_.read(kHasShownBatAlertKey)) != true) {
        services_.engine.dialogs().showAlert(
            {.title = "Baturday !",
             .message = "Hey, today is Baturday and Bat Nubo is here to play",
             .buttons = {"Yay!"}});
        settings_.write(kHasShownBatAlertKey, true);
    }
    return true;
}

std::vector<CardDescription> ScreenCharacterSelection::describeHeroes(engine::Group& view,
                                                                      bool isBaturday) {
    std::vector<CardDescription> cards;
    for (const Hero& hero : kHeroes) {
        // Runs for the card that steps down as well as for the new one. Without the test, a change
        // from Nubo to Rudor would play the sound twice and store Nubo's name before Rudor's. The
        // reference to the hero stays valid because kHeroes is static.
        const auto choose = [this, &hero](const ProductCard& card) {
            if (card.isSelected()) {
                playButtonSound();
                settings_.write(kCurrentCharacterNameKey, hero.name);
            }
        };
        // The arguments are evaluated before the card is appended, so the size is the number of
        // cards before this one. For Rudor it is 2, and 2 + 1 matches a chosen position of 3. On a
        // Baturday Bat Nubo can be selected without being owned, yet he keeps his product name and
        // can still be offered for sale.
        cards.push_back({
            .image = services_.sprites.character.spriteForName(view, hero.name),
            .title = hero.title,
            .description = hero.description,
            .descriptionFontSize = hero.descriptionSize,
            .isSelectable = isOwned(hero, services_.library.credits()) ||
                            (isBaturday && hero.name == CharacterNameNuboBat),
            .onSetSelected = choose,
            .selected = std::ssize(cards) + 1 == chosenPosition(),
            .productName =
                hero.product.empty() ? std::nullopt : std::optional(std::string(hero.product)),
        });
    }
    return cards;
}

int ScreenCharacterSelection::chosenPosition() const {
    const std::string name =
        engine::asString(settings_.read(kCurrentCharacterNameKey)).value_or("");
    const auto* hero = std::ranges::find(kHeroes, name, &Hero::name);
    return hero == kHeroes.end() ? 1 : static_cast<int>(hero - kHeroes.begin()) + 1;
}

void ScreenCharacterSelection::play() {
    // Only a stored "YES" is changed; a missing or different value is left alone.
    if (engine::asString(settings_.read(kFirstPlayKey)) == "YES") {
        settings_.write(kFirstPlayKey, "NO");
    }
    services_.engine.scenes().gotoScene(gameSceneName, {.effect = engine::Effect::CrossFade});
}

void ScreenCharacterSelection::goHome() const {
    services_.engine.scenes().gotoScene(homeSceneName,
                                        {.effect = engine::Effect::Fade, .time = kBackTime});
}

} // namespace game
