/*
 * Checks the menus of the game: product cards and purchases, the game over screen with its
 * statistics and sharing, and a tour of all scenes that looks for leftovers. Most tests open a
 * scene or build a card list, tap by label or position, and read the result from the texts, the
 * analytics journal or the recorded callbacks. The fixture's cards write their changes into one
 * list, which changes() empties as it returns it. Wall takes the place of the social network and
 * answers only when a test tells it to.
 */
#include "engine/desktop/Renderer.hpp"
#include "engine/device/Analytics.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/device/SocialNetwork.hpp"
#include "engine/display/Image.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Screens/ProductCards/ProductCardList.hpp"
#include "game/Screens/ProductCards/PurchaseListeners.hpp"
#include "game/Screens/ScreenGameOver/GameOverParams.hpp"
#include "game/Screens/ScreenGameOver/ScorePanel.hpp"
#include "support/GameTest.hpp"
#include "zellibrary/shop/ZelProducts.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Keeps the description of each post; the test gives the answers.
struct Wall : engine::SocialNetwork {
    void login(const std::string& /*appId*/, Listener listener,
               const std::vector<std::string>& /*permissions*/) override {
        // Kept instead of called, so the test decides when the login and the posts are answered.
        answer = std::move(listener);
    }
    void logout() override {}
    void request(const std::string& /*path*/, engine::HttpMethod /*method*/,
                 const Parameters& parameters) override {
        // at() throws when there is no description, so a request of another kind fails the test.
        posts.push_back(parameters.at("description"));
    }
    void showDialog(const std::string& /*action*/, const Parameters& /*parameters*/) override {}

    Listener answer;
    std::vector<std::string> posts;
};

class MenusTest : public GameTest {
protected:
    void open(std::string_view scene, std::shared_ptr<engine::SceneParams> params = nullptr) {
        services();
        engine().perform([&] { engine().scenes().gotoScene(scene, {.params = params}); });
    }

    void gameOver(double score, double highscore, int coins) {
        open(game::gameOverSceneName, std::make_shared<game::GameOverParams>(
                                          game::RunResult{"rudor", score, highscore, coins}));
    }

    game::CardDescription card(const std::string& name, bool selected = false) {
        // The callback copies the name, since the argument is gone by the time the card changes.
        return {.itemImageName = "star",
                .onSetSelected =
                    [=, this](const game::ProductCard& changed) {
                        changes_.push_back((changed.isSelected() ? "+" : "-") + name);
                    },
                .selected = selected};
    }

    std::vector<std::string> changes() { return std::exchange(changes_, {}); }

private:
    std::vector<std::string> changes_;
};

TEST_F(MenusTest, ASingleChoiceCanBeMovedButNotDropped) {
    auto& list = game::newProductCardList(stage(), services(),
                                          {.items = {card("a", true), card("b")},
                                           .allowMultipleSelection = false,
                                           .minimumSelectedCells = 1});
    // Dropping the only choice would fall below the minimum of 1, so the card stays selected and
    // reports nothing.
    list.cellForIndex(1)->setSelected(false);
    EXPECT_THAT(changes(), IsEmpty());
    list.cellForIndex(2)->setSelected(true);
    // The old card is dropped before the new one is reported.
    EXPECT_THAT(changes(), ElementsAre("-a", "+b"));
    // Silent holds for this card only: there is no "+a", yet b still reports that it was dropped.
    list.cellForIndex(1)->setSelected(true, game::ProductCard::Silent::Yes);
    EXPECT_THAT(changes(), ElementsAre("-b"));
    // Cells count from 1, so with two cards both 0 and 3 are out of range.
    EXPECT_EQ(list.cellForIndex(0), nullptr);
    EXPECT_EQ(list.cellForIndex(3), nullptr);
}

TEST_F(MenusTest, SeveralCardsMayBeChosenDownToTheMinimum) {
    auto& list = game::newProductCardList(
        stage(), services(), {.items = {card("a", true), card("b")}, .minimumSelectedCells = 1});
    // In turn: b is added, adding it again changes nothing, a is dropped, and b has to stay as the
    // last one. That leaves two reports from four calls.
    for (const auto& [index, selected] : {std::pair{2, true}, {2, true}, {1, false}, {2, false}}) {
        list.cellForIndex(index)->setSelected(selected);
    }
    EXPECT_THAT(changes(), ElementsAre("+b", "-a"));
}

TEST_F(MenusTest, OnlyAPriceGivesABuyButtonAndAConsumableKeepsIt) {
    const std::string coins(game::kCreditCoins);
    zel::ZelProducts& products = library().products();
    // Gives a credit but has no price, so its card gets no button.
    products.addNewProduct(products.addProductFunctions("gift", {{{"kCreditNoAds", 1}}}));
    // Costs 30 coins and is marked as consumable by the last value.
    products.addNewProduct(products.addProductFunctions(
        "snack", {{}, std::vector<zel::CreditAmount>{{coins, 30}}, true}));
    library().credits().setCredits(coins, 100);
    auto& list =
        game::newProductCardList(stage(), services(),
                                 {.items = {{.itemImageName = "star", .productName = "snack"},
                                            {.itemImageName = "star", .productName = "gift"}}});
    const game::PurchaseListeners listeners(services(), list, game::addBalance(stage(), services()),
                                            {});
    runFor(100ms);

    EXPECT_THAT(all<zel::KitButton>(list.cellForIndex(2)), IsEmpty());
    tap(placeOf("30"));
    // Finds the same label again, as the button survives the first purchase. The balance goes from
    // 100 to 70 to 40.
    tap(placeOf("30"));
    EXPECT_THAT(texts(), Contains("40"));
}

TEST_F(MenusTest, GameOverReportsThePlayAndAsksForARatingNowAndThen) {
    // The screen counts the play it reports, so 4 before gives totalPlay_5. Small values are
    // reported exactly and larger ones by the lower end of their range: 19 coins stay 19, while 37
    // become 35+ and 99 become 50+.
    for (const auto& [playsBefore, coins, coinsEvent, playEvent, asks] : {
             std::tuple{4, 19, "endGame_nubo-19", "totalPlay_5", true},
             std::tuple{5, 20, "endGame_nubo-20+", "totalPlay_6", false},
             std::tuple{11, 37, "endGame_nubo-35+", "totalPlay_12", true},
             std::tuple{49, 99, "endGame_nubo-50+", "totalPlay_50+", true},
             std::tuple{99, 150, "endGame_nubo-100+", "totalPlay_100+", false},
         }) {
        library().settings().write(game::kTotalPlayKey, playsBefore);
        gameOver(0, 0, coins);
        EXPECT_THAT(engine().analytics().takeJournal(), ElementsAre(coinsEvent, playEvent));
        // answer() tells whether a dialog was open, and it also clears the dialog away for the
        // next row.
        EXPECT_EQ(engine().dialogs().answer(1), asks) << playEvent;
    }
}

TEST_F(MenusTest, EveryShareCarriesTheScoreOnScreen) {
    const auto wall = std::make_shared<Wall>();
    options.socialNetwork = wall;
    const auto share = [&](double score) {
        gameOver(score, 5000, 0);
        // Relies on the share button being the last one in the scene.
        tap(all<zel::KitButton>().back()->contentBounds().center());
    };
    share(1234.9);
    // Plays the network's side: first the login succeeds, then the post is answered.
    wall->answer({engine::SocialEvent::Type::LoggedIn});
    wall->answer({engine::SocialEvent::Type::GraphAnswer, "{}"});
    engine().dialogs().answer(1);
    // No further login is answered, so this post has to go out on the first one, and with the new
    // score instead of the old.
    share(77);
    // The fraction is cut off, not rounded: 1234.9 is posted as 1234.
    EXPECT_THAT(wall->posts, ElementsAre(HasSubstr("scored 1234 on"), HasSubstr("scored 77 on")));
}

TEST_F(MenusTest, TheLongestNumbersAndTheRecordStayOnTheScorePanel) {
    // Opened without parameters, the scene shows the long numbers this test needs.
    open(game::gameOverSceneName);
    EXPECT_THAT(texts(), Contains("Highscore: 2147483644"));
    game::ScorePanel& panel = *all<game::ScorePanel>().at(0);
    for (const engine::Text* text : all<engine::Text>(&panel)) {
        // The panel is centred on x = 240 and its texts may reach 105 to either side; the 0.01
        // allows for rounding.
        EXPECT_GE(text->contentBounds().left, 240 - 105.01) << text->text();
        EXPECT_LE(text->contentBounds().right, 240 + 105.01) << text->text();
    }
    // Children count from 1 and the first is the board. The rest must lie within it, for which two
    // opposite corners are enough.
    const engine::Bounds board = panel.child(1).contentBounds();
    ASSERT_EQ(all<engine::Image>(&panel).size(), 5);
    for (int position = 2; position <= panel.numChildren(); ++position) {
        const engine::Bounds piece = panel.child(position).contentBounds();
        EXPECT_TRUE(board.contains({piece.left, piece.top}) &&
                    board.contains({piece.right, piece.bottom}))
            << position;
    }
}

TEST_F(MenusTest, GoingRoundAllScenesLeavesNothingBehind) {
    options.pixels = {480, 320};
    library().settings().write(game::kTotalPlayKey, 100);
    engine::OffscreenRenderer renderer(display());
    const auto settle = [&] {
        // Lets effects run out before anything is counted or tapped; a change still under way
        // would swallow the tap.
        runFor(2s);
        renderer.capture();
    };
    const auto press = [&](std::string_view label) {
        tap(placeOf(label));
        settle();
    };
    const auto pauseAndExit = [&] {
        tap({23, 23});
        settle();
        press("Exit");
    };
    // One round starts and has to end in the home scene, because the next one begins by pressing a
    // label there.
    const auto goRound = [&] {
        for (const char* label :
             {"Options", "Back", "Shop", "Back", "Play", "Back", "Play", "Play"}) {
            press(label);
        }
        engine().perform([&] {
            // Ends the run by sending the game's own notification, so nobody has to play until it
            // is lost.
            library().notifications().notify(game::gameOverNotification, {"nubo", 1, 2, 3});
        });
        settle();
        for (const char* label : {"Shop", "Back", "Retry"}) {
            press(label);
        }
        pauseAndExit();
        EXPECT_EQ(engine().scenes().currentSceneName(), game::homeSceneName);
        const engine::Engine::Counts counts = engine().counts();
        return std::vector{counts.objects,
                           counts.bodies,
                           counts.timers,
                           counts.transitions,
                           counts.listeners,
                           display().textureBytes(),
                           library().notifications().observerCount()};
    };
    open(game::homeSceneName);
    settle();
    // The first round may load things that stay for good, so its counts are the measure, not those
    // from before it. Whatever leaks in each round makes a later one differ.
    const auto first = goRound();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(goRound(), first);
    }
}

} // namespace
} // namespace test
