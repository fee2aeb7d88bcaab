/*
 * Buys products with in-game credits through a running library and checks what the player, the
 * observers, the analytics journal and the balances get to see. A test looks up a record with
 * product(), hands it to buy(), which gathers the notifications in outcomes, then reads the alert
 * with dismissAlert() and the credits with balance(). The library takes its tables from config
 * when it starts, so a test changes config before its first access to the library or restarts
 * afterwards. The later tests let a loopback server send product definitions that replace the
 * configured ones.
 */
#include "engine/device/Analytics.hpp"
#include "engine/device/Dialogs.hpp"
#include "support/LibraryTest.hpp"
#include "support/LoopbackServer.hpp"
#include "zellibrary/shop/ZelProducts.hpp"
#include "zellibrary/shop/ZelShop.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Credits = std::vector<zel::CreditAmount>;

class ShopTest : public LibraryTest {
protected:
    ShopTest() {
        // 600 coins and 1 gem are exactly the price of the cape, so one purchase brings both to 0.
        // A credit that is missing here, such as shells, is unknown to the library.
        config.configZelCredits = Credits{{"coins", 600}, {"gems", 1}, {"cape", 0}, {"potion", 0}};
        // An entry holds the credits received, the credits charged and whether it is consumable.
        // From "dear" on, each is refused: 601 coins exceed the 600 held, two charges of 400 fit
        // singly but not together, and shells are no configured credit even at a quantity of 0.
        config.configZelProducts = zel::ZelProducts::Config{
            {"cape", {{{"cape", 1000}}, Credits{{"coins", 600}, {"gems", 1}}}},
            {"potion", {{{"potion", 2}}, Credits{{"coins", 200}}, true}},
            {"dear", {{{"cape", 1}}, Credits{{"coins", 601}}}},
            {"twice", {{{"cape", 1}}, Credits{{"coins", 400}, {"coins", 400}}}},
            {"foreign", {{{"cape", 1}}, Credits{{"shells", 0}}}},
            {"priceless", {{{"cape", 1}}}},
            {"nothing", {{}, Credits{{"coins", 1}}}},
            {"ghost", {{{"cape", 1}, {"unheard of", 1}}, Credits{{"coins", 100}}}},
        };
    }

    zel::Product product(std::string_view name) { return library().products().getProduct(name); }
    // The optional is dereferenced unchecked, so the name must be one of the configured credits.
    zel::Balance balance(std::string_view name) { return *library().credits().getCredits(name); }

    void buy(const zel::Product& wanted) {
        // Drops the subscriptions of the previous call; otherwise a test that buys repeatedly
        // would log an outcome once for each earlier call too.
        observers_.clear();
        for (const auto outcome : {zel::kNotificationDidBuy, zel::kNotificationDidNotBuy,
                                   zel::kNotificationProductNotAvailable}) {
            // The observer copies outcome and wanted because it outlives this call: an unavailable
            // product is only reported once its alert is closed.
            observers_.push_back(library().notifications().registerObserver(
                outcome, [=, this](const zel::Product& told) {
                    EXPECT_EQ(told, wanted);
                    outcomes.emplace_back(outcome.name);
                }));
        }
        outcomes.clear();
        // Shown beforehand, so that the check after buy() proves the shop took the indicator down.
        engine().dialogs().setActivityIndicator(true);
        library().shop().buy(wanted);
        EXPECT_FALSE(engine().dialogs().isActivityIndicatorShown());
    }

    // Returns title and message joined by a space, or an empty string when no alert is open. The
    // text is copied before the answer, which closes the alert and sets off whatever the shop held
    // back until then.
    std::string dismissAlert() {
        const engine::Alert* alert = engine().dialogs().openAlert();
        const std::string text = alert ? alert->title + " " + alert->message : "";
        engine().dialogs().answer(1);
        return text;
    }

    std::vector<std::string> outcomes;

private:
    std::vector<engine::Subscription> observers_;
};

TEST_F(ShopTest, APurchaseMovesEveryCreditOnceAndSurvivesAKill) {
    EXPECT_TRUE(product("cape")->canBuyProductWithCredits());
    buy(product("cape"));
    EXPECT_THAT(outcomes, ElementsAre("ShopNotificationDidBuy"));
    EXPECT_THAT(engine().analytics().takeJournal(), ElementsAre("shopFakeMoneyPurchased-cape"));
    EXPECT_EQ(dismissAlert(), "");

    // Nothing asks for a save before the kill, so the purchase itself must have stored its result:
    // 600 - 600 coins, 1 - 1 gems and 0 + 1000 of cape.
    kill();
    EXPECT_EQ(balance("coins"), 0);
    EXPECT_EQ(balance("gems"), 0);
    EXPECT_EQ(balance("cape"), 1000);
    buy(product("cape"));
    // Ownership comes before price: no coins are left by now, yet the alert is not the one about
    // missing credits.
    EXPECT_EQ(dismissAlert(), "Attention You already bought this item.");
}

TEST_F(ShopTest, AConsumableSellsUntilTheCoinsRunOut) {
    // Three purchases use up 3 x 200 coins and bring 3 x 2 potions; the fourth is refused. Only
    // that refusal is left in outcomes, since buy() empties it each time.
    for (int i = 0; i < 4; ++i) {
        buy(product("potion"));
    }
    EXPECT_THAT(outcomes, ElementsAre("ShopNotificationDidNotBuy"));
    EXPECT_EQ(balance("potion"), 6);
    EXPECT_EQ(balance("coins"), 0);
}

TEST_F(ShopTest, ARefusalSaysWhyAndChargesNothing) {
    const std::string tooPoor = "Oops! Not enough credits to make purchase.";
    // A product without a charge list is not free but refused like one that is too dear. One that
    // grants no credits counts as already bought, and one unknown credit among those granted makes
    // the whole product unavailable.
    for (const auto& [name, alert] : std::vector<std::pair<std::string, std::string>>{
             {"dear", tooPoor},
             {"twice", tooPoor},
             {"foreign", tooPoor},
             {"priceless", tooPoor},
             {"nothing", "Attention You already bought this item."},
             {"ghost", "Error Product not available"},
         }) {
        SCOPED_TRACE(name);
        buy(product(name));
        EXPECT_THAT(outcomes, ElementsAre("ShopNotificationDidNotBuy"));
        EXPECT_EQ(dismissAlert(), alert);
        // The rounds share one library, so a charge made in an earlier round would show here as
        // well.
        EXPECT_EQ(balance("coins"), 600);
        EXPECT_EQ(balance("cape"), 0);
    }
    EXPECT_THAT(engine().analytics().takeJournal(), IsEmpty());
}

TEST_F(ShopTest, AnUnknownProductIsReportedOnceItsAlertIsClosed) {
    buy(product("unknown"));
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(dismissAlert(), "Error Product not available");
    EXPECT_THAT(outcomes, ElementsAre("ShopNotificationProductNotAvailable"));
}

TEST_F(ShopTest, UnlockingIsFree) {
    library().shop().unlockProduct(*product("cape"));
    EXPECT_TRUE(product("cape")->alreadyBoughtProduct());
    EXPECT_EQ(balance("coins"), 600);
}

TEST_F(ShopTest, ARecordTellsItsTerms) {
    const zel::Product cape = product("cape");
    EXPECT_EQ(cape, product("cape"));
    EXPECT_EQ(cape->chargedCreditsOfType("gems"), 1);
    // For a credit that is not part of the price, this accessor answers 0 while
    // quantityChargeCredit answers with an empty optional.
    EXPECT_EQ(cape->chargedCreditsOfType("cape"), 0);
    EXPECT_EQ(cape->quantityChargeCredit("cape"), std::nullopt);
    EXPECT_EQ(cape->purchasedCreditsOfType("cape"), 1000);

    config.configZelProducts.reset();
    restart();
    EXPECT_THAT([&] { product("cape"); },
                throwsError("ERROR : ZelProduct : getProduct - configZelProducts not found!"));
}

TEST_F(ShopTest, ARemoteDefinitionReplacesTheWholeEntry) {
    LoopbackServer server;
    server.on("/", {.body = R"({"potion": {"purchaseCredits": [{"name": "potion", "quantity": 5}]},
                                "cape": 7, "new": {"purchaseCredits": [], "consumable": true}})"});
    config.configZelRemoteIAP = {server.url("/")};
    // Both records are fetched before the answer is processed, so they hold the configured
    // definitions.
    const zel::Product potion = product("potion");
    const zel::Product cape = product("cape");
    engine().http().settle();

    EXPECT_EQ(product("potion")->purchasedCreditsOfType("potion"), 5);
    // The remote entry names neither price nor consumable, and the configured values do not fill
    // the gaps: the potion loses both.
    EXPECT_FALSE(product("potion")->productIsCreditPurchaseable());
    EXPECT_FALSE(product("potion")->consumable());
    EXPECT_TRUE(product("new")->consumable());
    // A definition that is not an object is skipped by itself; its sound neighbours still take
    // effect.
    EXPECT_EQ(product("cape"), cape);
    // A record handed out earlier keeps its old terms, here the price of 200 coins.
    EXPECT_TRUE(potion->canBuyProductWithCredits());
}

TEST_F(ShopTest, AnUnsoundRemoteAnswerChangesNothing) {
    const auto priced = [](std::string_view charge) {
        // Doubled braces are fmt's escape for literal ones; the charge goes into the single pair
        // within the list.
        return fmt::format(R"({{"cape": {{"purchaseCredits": [], "chargeCredits": [{}]}}}})",
                           charge);
    };
    LoopbackServer server;
    config.configZelRemoteIAP = {server.url("/")};
    // The body sent with status 500 is sound, so only the status can rule it out. The others fail
    // by syntax, by shape, or by a quantity that is negative, text, fractional, too large or
    // absent, or by a missing name.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {500, priced("")},
             {200, "{"},
             {200, "[1]"},
             {200, R"({"cape": {}})"},
             {200, R"({"cape": {"purchaseCredits": [], "chargeCredits": 5}})"},
             {200, R"({"cape": {"purchaseCredits": [], "consumable": "yes"}})"},
             {200, priced(R"({"name": "coins", "quantity": -5})")},
             {200, priced(R"({"name": "coins", "quantity": "5"})")},
             {200, priced(R"({"name": "coins", "quantity": 0.5})")},
             {200, priced(R"({"name": "coins", "quantity": 1e300})")},
             {200, priced(R"({"name": "coins"})")},
             {200, priced(R"({"quantity": 5})")},
         }) {
        server.on("/", {.status = status, .body = body});
        const zel::Product cape = product("cape");
        engine().http().settle();
        EXPECT_EQ(product("cape"), cape) << body;
        // Makes the next product() start the library anew and fetch again, hence 12 requests for
        // 12 answers.
        kill();
    }
    EXPECT_EQ(server.requests().size(), 12);
}

TEST_F(ShopTest, AnalyticsStartForAnyStoreEvenWithoutAKey) {
    config.store = {.amazon = true};
    library();
    EXPECT_TRUE(engine().analytics().isStarted());

    config.store = {};
    restart();
    library();
    EXPECT_FALSE(engine().analytics().isStarted());
}

} // namespace
} // namespace test
