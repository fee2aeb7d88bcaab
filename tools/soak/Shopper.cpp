/*
 * Plays the scripted visit that the checks of saved files rely on, and sets up and evaluates the
 * files around it. The savings are planted through a launch of the game, the visit spends and
 * earns, and a further launch tells what was kept. All launches share one seed and one clock, so
 * that the visit can be repeated act for act.
 */
#include "soak/Shopper.hpp"

#include "engine/core/Error.hpp"
#include "game/Constants.hpp"
#include "soak/Game.hpp"
#include "zellibrary/LibraryConfig.hpp"
#include "zellibrary/ZelLibrary.hpp"

#include <string>
#include <string_view>

namespace soak {
namespace {

constexpr int kEarningFrames = 10 * engine::kFramesPerSecond;
// A setting written with the savings and required at each later load, so that lost settings are
// noticed although they hold no coins.
constexpr std::string_view kKeepsake = "keepsake";

drive::Runner::Options optionsFor(const std::filesystem::path& data) {
    return {.data = data, .seed = 1, .now = noon()};
}

/// The button that buys a product is labelled with its price.
void buy(Game& game, std::string_view name) {
    // The price is searched as text on screen, so the product must be on show when this is called.
    const zel::Product product = game.library().products().getProduct(name);
    const auto button =
        game.find(std::to_string(product->chargedCreditsOfType(game::kCreditCoins)));
    engine::ensure(button.has_value(), "no button buys " + product->name());
    game.tap(*button);
    engine::ensure(product->alreadyBoughtProduct(), "cannot buy " + product->name());
}

// Drags 40 points to the left, with a frame between the touch and the move, then waits until the
// cards have come to rest.
void showNextCard(Game& game) {
    constexpr engine::Vec2 kFrom{240, 90};
    constexpr engine::Vec2 kTo{200, 90};
    game.touch(Game::Phase::Began, kFrom);
    game.frames();
    game.touch(Game::Phase::Moved, kTo);
    game.touch(Game::Phase::Ended, kTo);
    game.settle();
}

} // namespace

void plantSavings(const std::filesystem::path& data) {
    Game game(optionsFor(data));
    // This has to cover all purchases, which are made before the run earns anything.
    game.library().credits().setCredits(game::kCreditCoins, 10'000);
    game.library().settings().write(kKeepsake, true);
    game.exit();
}

void earnAndSpend(const std::filesystem::path& data, const std::function<void()>& beforeAct) {
    Game game(optionsFor(data), beforeAct);
    game.settle();
    game.press("Shop", game::shopSceneName);
    buy(game, game::kProductExtraLives);
    game.press("Back", game::homeSceneName);
    game.press("Play", game::characterSelectionSceneName);
    // A swipe comes before each purchase, so this must follow the order of the cards, starting
    // with the second.
    for (const auto hero : {game::kProductNuboBuoy, game::kProductRudor, game::kProductNuboBat}) {
        showNextCard(game);
        buy(game, hero);
    }
    game.press("Play", game::gameSceneName);
    game.playWell(kEarningFrames);
    game.lose();
    game.exit();
}

Holdings loadHoldings(const std::filesystem::path& data) {
    Game game(optionsFor(data));
    zel::ZelLibrary& library = game.library();
    const std::string console = game.takeConsole();
    // Output that mentions the data directory is taken as a complaint about a file in it.
    engine::ensure(console.find(data.string()) == std::string::npos &&
                       library.settings().read(kKeepsake) == true,
                   "a file did not load: " + console);

    // Starts with the coins and adds the prices of owned products: 10,000 coins, or 8500 and a
    // product for 1500, both give 10,000.
    Holdings holdings{.worth = library.credits().getCredits(game::kCreditCoins).value()};
    for (const auto& entry : *library.config().configZelProducts) {
        const zel::Product product = library.products().getProduct(entry.first);
        if (product->alreadyBoughtProduct()) {
            ++holdings.products;
            holdings.worth += product->chargedCreditsOfType(game::kCreditCoins);
        }
    }
    return holdings;
}

} // namespace soak
