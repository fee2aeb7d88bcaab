/*
 * Tests how a request for an interstitial finds its network. It rolls against the screen's
 * probability, picks a network by weight and, when that one fails, goes on by backfill priority.
 * The fakes log what they are asked and the test plays their answers; clicks and closes come back
 * as engine events. The device and the presence of native kits have to be set before start(),
 * which boots the library.
 */
#include "AdsTest.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/core/Random.hpp"
#include "zellibrary/ads/ZelInterstitial/ZelInterstitial.hpp"
#include "zellibrary/ads/ZelInterstitial/ZelInterstitialModule.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"

#include <type_traits>

namespace test {
namespace {

static_assert(!std::is_abstract_v<zel::ZelInterstitialModule>, "the pattern keeps the contract");

using RevMobEvent = zel::RevMobClient::Event;

constexpr auto kInterstitial = zel::ZelNMoPub::AdKind::Interstitial;
/// A probability of 2 passes every roll.
constexpr const char* kScreens = R"("types":{"interstitials":{
    "Over":{"prob":2},"Page":{"prob":2,"networks":["html_interstitial","chartboost"]}}})";

class Interstitial : public AdsTest {
protected:
    // The subscriptions live in members, since dropping one ends the listening.
    void start(const std::vector<std::string>& entries, std::string_view screens = kScreens) {
        bootWith(entries, screens);
        onClick_ = engine().events().listen<zel::ClickedInterstitialEvent>(
            [this] { endings.emplace_back("clicked"); });
        onClose_ = engine().events().listen<zel::ClosedInterstitialEvent>(
            [this] { endings.emplace_back("closed"); });
    }

    std::string network(std::string_view name, std::string_view more = R"("weight":1)") const {
        return entry(name, "interstitial", more);
    }

    void showPage() {
        ads().showInterstitial("Page");
        settle();
    }

    std::vector<std::string> endings;

private:
    engine::Subscription onClick_;
    engine::Subscription onClose_;
};

TEST_F(Interstitial, GoesOnOnlyForARollBelowTheScreensPercentage) {
    start({network("chartboost")},
          R"("types":{"interstitials":{"Always":{"enabled":false},"Never":{"prob":0}}})");
    // A roll from 1 to 100 must lie strictly below the percentage. A screen with the check
    // disabled counts as 100 and passes up to 99, one with 0 does not pass, and an unlisted screen
    // passes up to 29, as 30 percent would.
    const std::pair<const char*, int> cases[] = {{"Always", 99}, {"Never", 0}, {"Unlisted", 29}};
    for (const auto& [screen, highestPassing] : cases) {
        for (int i = 0; i < 1000; ++i) {
            takeCalls();
            // Drawn from a copy of the engine's generator, so it foretells the roll of the next
            // line without using it up.
            const int roll = engine::Random(engine().random()).between(1, 100);
            ads().showInterstitial(screen);
            ASSERT_EQ(calls, roll <= highestPassing
                                 ? Calls{fmt::format("chartboost show {}", screen)}
                                 : Calls{})
                << screen << ' ' << roll;
        }
    }
}

TEST_F(Interstitial, IsPickedByWeightAmongTheScreensNetworks) {
    // The interstitialWeight of 3 replaces chartboost's weight of 1, and playhaven adds 1, which
    // makes 4. MoPub's 0 leaves it out, and the 9 of html_interstitial does not count on Over,
    // which does not list that network.
    start(
        {network("playhaven"), network("chartboost", R"("weight":1,"interstitialWeight":3)"),
         network("mopub", R"("weight":0)"), network("html_interstitial", R"("weight":9)")},
        R"("types":{"interstitials":{"Over":{"prob":2},"Bare":{"prob":2,"networks":["mopub"]}}})");
    for (int i = 0; i < 50; ++i) {
        takeCalls();
        engine::Random draws = engine().random();
        // The first draw is the probability roll and has to be skipped. In the second, 1 to 3 mean
        // chartboost and 4 means playhaven. An extra draw in the library would break this
        // forecast.
        draws.between(1, 100);
        ads().showInterstitial("Over");
        ASSERT_THAT(calls, ElementsAre(draws.between(1, 4) <= 3 ? "chartboost show Over"
                                                                : "playhaven show over"));
    }
    ads().showInterstitial("Bare");
    EXPECT_EQ(takeConsole(),
              "ZelAds :: Warning :: Trying to display interstitial with no network enabled\n");
}

TEST_F(Interstitial, FailuresAreBackFilledByPriorityUntilNoNetworkIsLeft) {
    // Chartboost is picked first by its weight. After that priority rules: the networks that give
    // none come first, then chartboost again with its 2, while revmob's 0 keeps it out.
    start({network("chartboost", R"("weight":1,"interstitialBackfillPriority":2)"),
           network("playhaven", R"("weight":0)"), network("mopub", R"("weight":0)"),
           network("revmob", R"("interstitialBackfillPriority":0)")});
    // The second round shows that a new request has all its fallbacks again, although the first
    // used them up.
    for (int round = 0; round < 2; ++round) {
        takeCalls();
        ads().showInterstitial("Over");
        chartboost->loaded(false);
        chartboost->loaded(false); // No longer awaited.
        mopub->loaded(false, kInterstitial);
        playhaven->loaded(false);
        chartboost->loaded(false);
        EXPECT_THAT(calls, ElementsAre("chartboost show Over", "mopub show", "playhaven show over",
                                       "chartboost show Over"));
    }

    ads().showInterstitial("Over");
    chartboost->loaded(false);
    mopub->loaded(true, kInterstitial);
    ads().showInterstitial("Over");
    takeCalls();
    // MoPub steps in again: its earlier success does not strike it off for the new request.
    chartboost->loaded(false);
    EXPECT_THAT(calls, ElementsAre("mopub show"));
}

TEST_F(Interstitial, MoPubWithoutAnIdentifierFailsWithinTheCallWhichOnlyBannersBackFill) {
    // Only a tablet identifier is given, so MoPub has none for this phone and its kit is not asked
    // to show anything. For the interstitial nobody steps in, though revmob offers one; for the
    // banner revmob does.
    start({entry("mopub", "banner", R"("type":["banner","interstitial"],"weight":1,
                                       "networkParams":{"tabletBannerId":"tb"})"),
           entry("revmob", "banner", R"("type":["banner","interstitial"])")});
    takeCalls();
    ads().showInterstitial("Over");
    EXPECT_THAT(calls, IsEmpty());
    ads().setBannerAnchorPoint(zel::ZelAds::bottomRight);
    // The bottom right corner becomes the centre that revmob wants by going back half of 320x50:
    // 480 - 160 = 320 and 320 - 25 = 295.
    ads().setBannerPosition(480, 320);
    ads().showBanner();
    EXPECT_THAT(calls, ElementsAre("mopub hide", "revmob banner 320,295 320x50"));
}

TEST_F(Interstitial, NativeKitsPreloadAskBeforeShowingAndReportHowAnAdEnded) {
    start(
        {entry("chartboost", "", R"("type":["moreGames","interstitial"],"weight":1,"cache":true)"),
         network("playhaven", R"("cache":true)"), network("mopub", R"("cache":true)"),
         network("revmob")});
    // Chartboost starts twice because its one entry serves two kinds. Over preloads from the three
    // networks with cache, in lower case for playhaven and without a location for MoPub. Of those
    // three Page lists only chartboost. Revmob has no cache and creates nothing yet.
    EXPECT_THAT(takeCalls(), ElementsAre("chartboost init id sig", "chartboost init id sig",
                                         "playhaven init token secret", "mopub init pi",
                                         "mopub autorefresh false", "revmob start iPhone OS=app",
                                         "chartboost cache Over", "playhaven cache over",
                                         "mopub cache", "chartboost cache Page"));
    // Adds up three yes or no answers. One pending request turns all of them to yes, not only that
    // of the network picked, and dropping it turns them back.
    const auto willing = [this] {
        return chartboost->shouldShow() + playhaven->shouldShow() + mopub->shouldShow();
    };
    EXPECT_EQ(willing(), 0);
    ads().showInterstitial("Page");
    EXPECT_EQ(willing(), 3);
    ads().ignorePendingInterstitial();
    EXPECT_EQ(willing(), 0);

    chartboost->click();
    playhaven->close();
    EXPECT_THAT(endings, ElementsAre("clicked", "closed"));
}

TEST_F(Interstitial, WithoutItsKitANetworkSaysSoOnceAndStaysSilent) {
    hasNativeKits = false;
    const auto everyKind = [this](std::string_view name) {
        return entry(name, "", R"("type":["interstitial","moreGames"],"weight":1,"cache":true)");
    };
    start({everyKind("chartboost"), everyKind("playhaven"), everyKind("mopub"), everyKind("revmob"),
           entry("mobclix", "banner", R"("weight":1)"), entry("mopub", "banner", R"("weight":1)")});
    // Repeated shows and passing time must not repeat the messages. MoPub is named once although
    // two entries use it, and chartboost once for its two kinds.
    for (int i = 0; i < 20; ++i) {
        ads().showBanner();
        runFor(5s);
        ads().showInterstitial("Over");
    }
    ads().showMoreGames();
    EXPECT_EQ(takeConsole(), "Native build: ZelNChartboost missing.\n"
                             "Native build: ZelNPlayhaven missing.\n"
                             "Native build: ZelNMoPub missing.\n"
                             "Native build: ZelNMobclix missing.\nchartboost\n");
}

TEST_F(Interstitial, RevMobStartsOnceAndShowsAnAdOnlyWhileItIsWanted) {
    options.device = engine::DeviceInfo::android();
    start({entry("revmob", "", R"("type":["banner","interstitial"],"weight":1,"networkParams":
                                  {"applicationId":"app","testMode":true,"locationsIDs":{"Over":"o"}})"),
           network("chartboost", R"("weight":0)")});
    EXPECT_THAT(takeCalls(), ElementsAre("revmob start Android=app", "revmob testing",
                                         "chartboost init id sig"));
    ads().showInterstitial("Over");
    revmob->report(1, RevMobEvent::Received);
    revmob->report(1, RevMobEvent::Clicked);
    EXPECT_THAT(takeCalls(), ElementsAre("revmob create Android=o", "revmob show 1"));
    EXPECT_THAT(endings, ElementsAre("clicked"));

    // Ad 2 arrives after its request was dropped and is not shown. Ad 3 fails, and chartboost
    // fills in despite its weight of 0.
    ads().showInterstitial("Over");
    ads().ignorePendingInterstitial();
    revmob->report(2, RevMobEvent::Received);
    ads().showInterstitial("Over");
    revmob->report(3, RevMobEvent::NotReceived);
    EXPECT_THAT(calls, ElementsAre("revmob create Android=o", "revmob create Android=o",
                                   "chartboost show Over"));
}

TEST_F(Interstitial, RevMobKeepsOneAdPreloadedForAllScreens) {
    start({network("revmob",
                   R"("weight":1,"cache":true,"networkParams":{"locationsIDs":{"A":"a"}})")},
          R"("types":{"interstitials":{"A":{"prob":2},"B":{"prob":2}}})");
    EXPECT_THAT(takeCalls(), ElementsAre(testing::_, "revmob create iPhone OS=a"));
    revmob->report(1, RevMobEvent::Received);
    // Leaves the stored ad alone and creates ad 2, without an identifier as B has none. The next
    // call goes through ads() and shows ad 1, after which ad 3 is created to replace it.
    ads().interstitial().showInterstitial("B"); // Ads are not enabled yet.
    ads().showInterstitial("B");
    revmob->report(1, RevMobEvent::Displayed);
    revmob->report(1, RevMobEvent::Closed);
    EXPECT_THAT(takeCalls(),
                ElementsAre("revmob create -", "revmob show 1", "revmob create iPhone OS=a"));
    EXPECT_THAT(endings, ElementsAre("closed"));

    // The failed replacement is not retried by itself; the next show creates an ad for B.
    revmob->report(3, RevMobEvent::NotReceived);
    ads().showInterstitial("B");
    EXPECT_THAT(calls, ElementsAre("revmob create -"));
}

TEST_F(Interstitial, AnHtmlPageEndsWithExactlyOneClickOrClose) {
    server.on("/page", {.body = linkPage("https://shop.example/")});
    start({network("html_interstitial")});
    const std::pair<std::function<void()>, const char*> waysOut[] = {
        {[this] {
             tap({502, 22});
         },
         "closed"},
        {[this] { pressBack(); }, "closed"},
        {[this] { ads().ignorePendingInterstitial(); }, "closed"},
        {[this] {
             tap({240, 100});
         },
         "clicked"},
    };
    int touchesBeneath = 0;
    const auto game = engine().events().listen<engine::TouchEvent>([&] { ++touchesBeneath; });
    for (const auto& [leave, ending] : waysOut) {
        showPage();
        showPage();
        EXPECT_EQ(popup().bounds(), (engine::Bounds{-22, 22, 502, 298}));
        EXPECT_THAT(popup().url(), testing::EndsWith("/interstitialHTML.html"));
        // Left of the page, which begins at -22: the tap neither closes it nor reaches the game's
        // listener, whose count stays 0.
        tap({-40, 310});
        leave();
        runFrames();
        EXPECT_THAT(std::exchange(endings, {}), ElementsAre(ending));
        EXPECT_FALSE(popup().isShown());
        EXPECT_EQ(stage().numChildren(), 0);
    }
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_THAT(openedUrls, ElementsAre("https://shop.example/"));
}

TEST_F(Interstitial, AnHtmlPageThatFailsOrComesLateCoversNothing) {
    start({network("html_interstitial"), network("chartboost", R"("weight":0)")});
    takeCalls();
    // An error status, an empty answer and one that is a single byte too long are treated alike:
    // nothing is displayed and chartboost fills in.
    for (const Answer& answer : {Answer{.status = 500, .body = "Sorry"}, Answer{},
                                 Answer{.body = std::string(zel::kMaxAdAnswerBytes + 1, 'x')}}) {
        server.on("/page", answer);
        showPage();
        EXPECT_THAT(takeCalls(), ElementsAre("chartboost show Page"));
        chartboost->loaded(true);
    }
    server.on("/page", {.body = "Buy"});
    ads().showInterstitial("Page");
    // Dropped while the page is on its way. That is no failure, so chartboost is not called
    // either.
    ads().ignorePendingInterstitial();
    settle();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(takeConsole(), testing::Not(HasSubstr("Displaying")));
    EXPECT_FALSE(popup().isShown());
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(Interstitial, APreloadedHtmlPageServesEveryShowUntilAPreloadFails) {
    server.on("/page", {.body = "Buy"});
    start({network("html_interstitial", R"("weight":1,"cache":true)")});
    // From here on a fetch fails, so the two pages shown next have to come from the copy stored
    // during start().
    server.on("/page", {.status = 500});
    showPage();
    showPage();
    EXPECT_EQ(temporaryFile("interstitialHTML.html"), "Buy");
    EXPECT_THAT(server.requests(), testing::SizeIs(2));

    // A new screen that lists the network sets off another preload. It meets the 500 and the
    // stored page is given up, so the show after it asks the server again and displays nothing.
    ads().interstitial().addScreensInfo({{"New", {.networks = {"html_interstitial"}}}});
    settle();
    showPage();
    EXPECT_EQ(takeConsole(), "Loading from cache\n---- Displaying ----\n"
                             "Loading from cache\n---- Displaying ----\nRequesting new ad\n");
}

} // namespace
} // namespace test
