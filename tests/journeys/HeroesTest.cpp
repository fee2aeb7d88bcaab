/*
 * Plays through the hero selection and the shop's extra lives: each test steers a Journey with
 * touches, then judges what it draws, journals and saves. The helpers of Menus.hpp lead through
 * the menus, and those defined here narrow the drawn frames down to the card around x 240. Saves
 * are planted and the clock is set before the first launch, or between a quit or kill and the next
 * one, because the tests check what a start makes of them.
 */
#include "journeys/Menus.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kSaturday = "2026-01-10T09:00:00";

/// The title of the card that rests in the middle of the screen.
std::string centredCard(Journey& game) {
    // The cards carry no title in the sight, so the position in the drawing order stands for it:
    // the third bg_cell at x 240 gives titles[2], "Rudor". While the cards are still moving none
    // is within 0.01 of the middle and the result is "none". The list must keep the order of the
    // cards.
    const Sight sight = game.look();
    const auto cards = menuFrames(sight, "bg_cell");
    const std::vector<std::string> titles{"Nubo", "Float Nubo", "Rudor", "Bat Nubo"};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (std::abs(cards[i].bounds.center().x - 240) < 0.01) {
            return titles.at(i);
        }
    }
    return "none";
}

/// The frames of that name on the card in the middle.
std::vector<Sight::Image> onCentredCard(Journey& game, std::string_view prefix) {
    auto frames = menuFrames(game.look(), prefix);
    // Keeps what lies between x 128 and 352, so that buttons and boxes of the neighbouring cards
    // don't count.
    std::erase_if(frames,
                  [](const auto& it) { return std::abs(it.bounds.center().x - 240) > 112; });
    return frames;
}

// Needs a hero that may be chosen: without a box on the middle card, at(0) throws and the test
// ends there.
void tickCentredCard(Journey& game) {
    game.tap(onCentredCard(game, "box_").at(0).bounds.center());
}

// Expects to start with the offer in the middle and too few coins. Afterwards the buy button must
// still be there and no box may have replaced it, so a refused purchase has changed nothing.
void expectRefusal(Journey& game, const std::string& price) {
    game.tapText(price);
    EXPECT_EQ(game.look().alert.value().message, "Not enough credits to make purchase.");
    game.answer(1);
    EXPECT_THAT(onCentredCard(game, "bt_buy"), SizeIs(1));
    EXPECT_THAT(onCentredCard(game, "box_"), IsEmpty());
}

TEST(HeroesJourney, TheCardsDragSnapFlickAndCentreOnATap) {
    Journey game;
    openSelection(game);
    EXPECT_EQ(centredCard(game), "Nubo");
    // A slow drag by 100 to the left takes the first card from 240 to 140 while the finger is
    // down, but is too short to move on, so on release Nubo returns to the middle.
    game.down({300, 90});
    game.frames(20);
    game.move({200, 90});
    EXPECT_NEAR(menuFrames(game.look(), "bg_cell").at(0).bounds.center().x, 140, 0.01);
    game.up({200, 90});
    game.frames(5);
    EXPECT_EQ(centredCard(game), "Nubo");

    // The same slow pace over 200 is far enough to bring the next card in.
    game.drag({340, 90}, {140, 90}, 20);
    game.frames(5);
    EXPECT_EQ(centredCard(game), "Float Nubo");
    flickCards(game);
    EXPECT_EQ(centredCard(game), "Rudor");
    game.tap({460, 160});
    EXPECT_EQ(centredCard(game), "Bat Nubo");
    // Bat Nubo is the last card, so the first flick must leave it in place. If the cards wrapped
    // round, the flick back would end on Bat Nubo instead of Rudor.
    flickCards(game);
    flickCards(game, -1);
    EXPECT_EQ(centredCard(game), "Rudor");
}

// Tries each price from both sides. For 400 coins, a balance of 399 is refused and stays 399 on
// disk, while 403 buys the hero and leaves 3.
TEST(HeroesJourney, EachHeroIsBoughtForItsPriceAndThenRuns) {
    struct Hero {
        int flicks;
        int price;
        std::string name;
        const char* sheet;
        const char* frames;
    };
    for (const auto& [flicks, price, name, sheet, frames] : {
             Hero{1, 400, "nuboBuoy", "assets/ScreenGame/Character-sheet", "boia_"},
             Hero{2, 600, "rudor", "assets/ScreenGame/Rudor-sheet", "rudor_"},
             Hero{3, 2000, "nuboBat", "assets/ScreenGame/Character-sheet", "bat_"},
         }) {
        SCOPED_TRACE(name);
        Journey game;
        // Plants the balance before the launch that openSelection causes, so the game must not be
        // running when this is called. The number of flicks equals the card's place after Nubo.
        const auto launchWith = [&, flicks = flicks](int coins) {
            plant(game, kCreditsFile, {{"kCreditCoins", coins}});
            openSelection(game);
            for (int i = 0; i < flicks; ++i) {
                flickCards(game);
            }
        };
        launchWith(price - 1);
        expectRefusal(game, std::to_string(price));
        game.kill();
        EXPECT_EQ(saved(game, kCreditsFile)["kCreditCoins"], price - 1);

        launchWith(price + 3);
        game.tapText(std::to_string(price));
        EXPECT_TRUE(game.look().text("3"));
        EXPECT_THAT(onCentredCard(game, "bt_buy"), IsEmpty());
        EXPECT_THAT(onCentredCard(game, "box_notchecked"), SizeIs(1));
        // Empties the journal, so that the sounds of launch and purchase don't mix with those of
        // the two ticks.
        game.journal();
        tickCentredCard(game);
        // The box is already checked by now. A second tap must neither uncheck it nor sound, hence
        // a single button1.mp3 for both.
        tickCentredCard(game);
        EXPECT_THAT(soundsHeard(game), ElementsAre("button1.mp3"));
        // Looks at all cards, not just the middle one: choosing this hero must have unchecked
        // Nubo.
        EXPECT_THAT(menuFrames(game.look(), "box_checked"), SizeIs(1));

        press(game, "Play");
        EXPECT_THAT(game.journal().events, Contains("startGame_" + name));
        EXPECT_THAT(framesNamed(game.look(), sheet, frames), Not(IsEmpty()));

        // The hero stays bought, but the next visit starts with Nubo again.
        ASSERT_EQ(game.quit(), 0);
        openSelection(game);
        // The price is gone from every card, and the one unchecked box belongs to the hero bought
        // before the restart.
        EXPECT_FALSE(game.look().text(std::to_string(price)));
        EXPECT_THAT(menuFrames(game.look(), "box_notchecked"), SizeIs(1));
        press(game, "Play");
        EXPECT_THAT(game.journal().events, Contains("startGame_nubo"));
    }
}

TEST(HeroesJourney, TheExtraLivesGiveFiveHearts) {
    Journey game;
    const auto heartsOfARun = [&] {
        openSelection(game);
        press(game, "Play");
        return framesNamed(game.look(), "assets/ScreenGame/Hud-sheet", "life01").size();
    };
    // Replaces the whole credits file, so the second call starts without anything the first run
    // through the shop left behind.
    const auto launchIntoShop = [&](int coins) {
        plant(game, kCreditsFile, {{"kCreditCoins", coins}});
        game.frames(kSettleFrames);
        press(game, "Shop");
    };
    launchIntoShop(999);
    expectRefusal(game, "1000");
    press(game, "Back");
    EXPECT_EQ(heartsOfARun(), 3);
    game.kill();

    launchIntoShop(1005);
    game.tapText("1000");
    // 1005 less 1000 leaves 5. Unlike a hero, the lives have no box to tick, so they count as soon
    // as they are bought.
    EXPECT_THAT(game.look().words(), testing::IsSupersetOf({"5", "Get two extra lives!"}));
    EXPECT_THAT(onCentredCard(game, "box_"), IsEmpty());
    // Kills the game instead of quitting, so the purchase must have reached the disk by itself.
    game.kill();

    game.frames(kSettleFrames);
    press(game, "Shop");
    EXPECT_THAT(game.look().words(), testing::IsSupersetOf({"5", "You have got two extra lives!"}));
    EXPECT_FALSE(game.look().text("1000"));
    press(game, "Back");
    EXPECT_EQ(heartsOfARun(), 5);
}

TEST(HeroesJourney, OnASaturdayBatNuboIsAnnouncedOnceAndFree) {
    Journey game;
    game.options.now = kSaturday;
    openSelection(game);
    EXPECT_EQ(game.look().alert.value().title, "Baturday !");
    game.answer(1);
    EXPECT_FALSE(game.look().alert);
    // Three flicks lead from Nubo to Bat Nubo, the fourth card.
    for (int i = 0; i < 3; ++i) {
        flickCards(game);
    }
    tickCentredCard(game);
    ASSERT_EQ(game.quit(), 0);

    openSelection(game);
    EXPECT_FALSE(game.look().alert);
    EXPECT_EQ(centredCard(game), "Bat Nubo");
    EXPECT_THAT(onCentredCard(game, "box_checked"), SizeIs(1));
    // Box and buy button appear together: the hero can be used today but isn't owned.
    EXPECT_THAT(onCentredCard(game, "bt_buy"), SizeIs(1));
    press(game, "Play");
    EXPECT_THAT(game.journal().events, Contains("startGame_nuboBat"));
    ASSERT_EQ(game.quit(), 0);

    game.options.now = "2026-01-11T09:00:00";
    openSelection(game);
    EXPECT_EQ(centredCard(game), "Nubo");
    // With the free day over, Nubo's box is the only one left, although nuboBat was the stored
    // choice.
    EXPECT_THAT(menuFrames(game.look(), "box_"), SizeIs(1));
    ASSERT_EQ(game.quit(), 0);
    // The flag is cleared on the other day, so that the next Saturday can announce the hero again.
    EXPECT_EQ(saved(game, kSettingsFile)["hasShownBatAlert"], false);
}

TEST(HeroesJourney, ASaturdayIsAnOrdinaryDayForTheOwnerOfBatNubo) {
    Journey game;
    game.options.now = kSaturday;
    // The credit entry makes Bat Nubo owned, so neither the alert nor the stored choice applies:
    // the selection opens on Nubo, as after any purchase.
    plant(game, kCreditsFile, {{"kCreditNuboBat", 1000}});
    plant(game, kSettingsFile, {{"currentCharacterName", "nuboBat"}});
    openSelection(game);
    EXPECT_FALSE(game.look().alert);
    EXPECT_EQ(centredCard(game), "Nubo");
}

TEST(HeroesJourney, AnUnknownStoredHeroIsNubo) {
    Journey game;
    game.options.now = kSaturday;
    // The date is one on which a stored choice is taken up, so the unknown name really gets used.
    // The flag keeps the announcement from covering the cards.
    plant(game, kSettingsFile, {{"currentCharacterName", "bobcat"}, {"hasShownBatAlert", true}});
    openSelection(game);
    EXPECT_EQ(centredCard(game), "Nubo");
    EXPECT_THAT(onCentredCard(game, "box_checked"), SizeIs(1));
    press(game, "Play");
    EXPECT_THAT(framesNamed(game.look(), "assets/ScreenGame/Character-sheet", "normal_"),
                Not(IsEmpty()));
}

} // namespace
} // namespace test
