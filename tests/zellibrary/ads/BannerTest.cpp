/*
 * Runs banners from the download of the ad document to the tap on an ad, against a loopback server
 * and fake native kits that log what they are told. A test boots with a document, asks for a
 * banner, lets time pass with `settle()` or `runFor()`, then looks at the popup, the console or
 * the shared `calls`. Pages of web networks end up in the popup and in `webview.html`, while
 * native kits show up in `calls`. A fake kit's banner request stays open until the test answers
 * it, and an open request blocks later ones for up to fifteen seconds.
 */
#include "AdsTest.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/device/Dialogs.hpp"
#include "support/Screenshot.hpp"
#include "zellibrary/ads/ZelAdmediator/BannerAdapter.hpp"
#include "zellibrary/ads/ZelAds/ZelBanner.hpp"
#include "zellibrary/ads/common/AdDocument.hpp"
#include "zellibrary/time/ZelTimer.hpp"

namespace test {
namespace {

using testing::Not;
using testing::StartsWith;
using RevMobEvent = zel::RevMobClient::Event;

constexpr auto kBanner = zel::ZelNMoPub::AdKind::Banner;
// Logged by `showBanner()` when it has no network to pick, so the tests take this line as the sign
// that no ad network came out of the document.
constexpr const char* kNoNetwork =
    "ZelAds :: Warning : Trying to display banner from unavailable network or no network enabled\n";

using AdConfiguration = AdsTest;

// Google goes before Apple when both flags are set, so the first boot asks for `/ads.json`. The
// store without flags adds no request, which is why four boots leave three targets.
TEST_F(AdConfiguration, IsFetchedOnceFromTheAddressOfTheStoresBuild) {
    config.configZelAds->urliOS = server.url("/ios.json");
    config.configZelAds->urlAmazon = server.url("/amazon.json");
    for (const zel::ZelStore store :
         {zel::ZelStore{.apple = true, .google = true}, zel::ZelStore{.apple = true},
          zel::ZelStore{}, zel::ZelStore{.amazon = true}}) {
        config.store = store;
        boot("{}");
        restart();
    }
    std::vector<std::string> targets;
    for (const auto& request : server.requests()) {
        targets.push_back(request.target);
    }
    EXPECT_THAT(targets, ElementsAre("/ads.json", "/ios.json", "/amazon.json"));
}

// Covers a bad status, an empty body, a body of more than 1 MiB, broken JSON, and valid JSON
// without networks. The status and size cases carry a good document, so they fail for the status
// or the size alone. The console is emptied before `settle()`, which leaves just the message of
// the download in front of the one from `showBanner()`.
TEST_F(AdConfiguration, ThatCannotBeHadLeavesTheGameWithoutAds) {
    const std::string failed = "ZelAds :: Error ::  Download of ads information failed\n";
    const std::string good =
        fmt::format(R"({{"networks":[{}]}})", entry("revmob", "banner", R"("weight":1)"));
    const std::pair<Answer, std::string> cases[] = {
        {{.status = 500, .body = good}, failed},
        {{.body = ""}, failed},
        {{.body = good + std::string(1 << 20, ' ')}, failed},
        {{.body = "<html>"}, "ZelAds :: Error :: Ad info response contained invalid json\n"},
        {{.body = "{}"}, ""},
        {{.body = "7"},
         "ZelAds :: Warning :: Passing over everything: \"document\" is not an object\n"},
    };
    for (const auto& [answer, message] : cases) {
        server.on("/ads.json", answer);
        library();
        takeConsole();
        settle();
        ads().showBanner();
        EXPECT_EQ(takeConsole(), message + kNoNetwork);
        restart();
    }
}

// An empty address is a warning and not an error, and its reason names `hostSetting` when there is
// one. The requests are counted after both rounds, so neither may reach the server.
TEST_F(AdConfiguration, IsNotAskedForWithoutAHostAndTheWarningNamesWhatToSet) {
    const std::pair<std::string, std::string> cases[] = {
        {"hosts.files", "the deployment value hosts.files is not set"},
        {"", "its host is not set"},
    };
    for (const auto& [setting, reason] : cases) {
        config.configZelAds->urlAndroid = "";
        config.configZelAds->hostSetting = setting;
        library();
        settle();
        const std::string boot = takeConsole();
        EXPECT_THAT(boot, HasSubstr("WARNING : ZelAds : init - no ads, since " + reason + '\n'));
        EXPECT_THAT(boot, Not(HasSubstr("Error")));
        ads().showBanner();
        EXPECT_EQ(takeConsole(), kNoNetwork);
        restart();
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

// Numbers in the messages count entries from 1. The sixth entry has no type and the seventh is
// disabled, and both are passed over without a word. Only the last one, mobclix, can show a
// banner, which proves that the faults before it did not end the reading.
TEST_F(AdConfiguration, AFaultyEntryIsReportedAndCostsNoOther) {
    bootWith({entry("revmob", "banner", R"("weight":-1)"),
              entry("revmob", "banner", R"("bannerWeight":1.5)"),
              entry("revmob", "banner", R"("weight":1,"enabled":"yes")"),
              entry("revmob", "banner", R"("weight":1,"type":"banner")"), "3",
              R"({"name":"revmob","enabled":true,"weight":1})",
              entry("revmob", "banner", R"("weight":1,"enabled":false)"),
              entry("chartboost", "moreGames", R"("networkParams":{"appId":"id"})"),
              entry("mopub", "banner", R"("weight":1,"networkParams":{})"),
              entry("admediator_houseads", "banner", R"("weight":1,"networkParams":[{"image":1}])"),
              entry("admediator_admob", "banner", R"("weight":1)"),
              entry("other", "sound", R"("type":["sound","alert","interstitial"])"),
              entry("mobclix", "banner", R"("weight":1)")},
             R"("configs":{"banner":{"cyclingPeriod":"soon"},"interstitial":{}},
                "types":{"interstitials":{"Home":{"prob":[]}}})");

    // The order matters here: faults found while parsing come first, with the settings ahead of
    // the networks and the screens, and faults of setting up each network follow. The unknown
    // types of the network `other` are reported as alert before sound, although the entry lists
    // sound first.
    EXPECT_EQ(takeConsole(),
              R"(ZelAds :: Warning :: Passing over the settings: "cyclingPeriod" is not a number
ZelAds :: Warning :: Passing over network 1: "weight" is not a whole number from 0
ZelAds :: Warning :: Passing over network 2: "bannerWeight" is not a whole number from 0
ZelAds :: Warning :: Passing over network 3: "enabled" is not true or false
ZelAds :: Warning :: Passing over network 4: "type" is not a list of names
ZelAds :: Warning :: Passing over network 5: "entry" is not an object
ZelAds :: Warning :: Passing over screen Home: "prob" is not a number
Nothing for now
ZelAds :: Warning :: Passing over network chartboost: ZelChartboost - missing app info
ZelAds :: Warning :: Passing over network mopub: ZelAds :: Error :: ZelMoPub requires at least one bannerId or one interstitialId
ZelAds :: Warning :: Passing over network admediator_houseads: "image" is not text
)"
              "Warning :: ZelAds :: Couldnt find module for network \tadmediator_admob\n"
              "alert network\nsound network\n");
    EXPECT_FALSE(ads().hasMoreGamesNetwork());
    ads().showBanner();
    EXPECT_THAT(calls, ElementsAre("mobclix init app -", "mobclix autorefresh false",
                                   "mobclix banner 44,0"));
}

// The common weight of 5 reaches interstitials, but an explicit `bannerWeight` of 0 is kept and
// not taken for a missing value. More games ignore the common weight and default to 1, whereas an
// interstitial without either weight gets 0.
TEST(AdDocument, EachKindsOwnWeightComesBeforeTheCommonOne) {
    const auto document =
        zel::parseAdDocument(R"({"networks":[{"weight":5,"bannerWeight":0},{}]})");
    const zel::NetworkEntry& given = document.value().networks.at(0);
    EXPECT_EQ(given.banner.weight, 0);
    EXPECT_EQ(given.interstitial.weight, 5);
    EXPECT_EQ(given.moreGamesWeight, 1);
    EXPECT_EQ(document->networks.at(1).interstitial.weight, 0);
}

// With the credit held at boot, revmob is not even initialized. Chartboost still counts with a
// weight of 0, since the common weight does not apply to more games.
TEST_F(AdConfiguration, TheNoAdsCreditLeavesOnlyMoreGames) {
    config.configZelCredits = {{{"noAds", 1}}};
    bootWith({entry("revmob", "banner", R"("type":["banner","interstitial"],"weight":1)"),
              entry("chartboost", "moreGames", R"("weight":0)")});
    EXPECT_TRUE(ads().hasNoAdsCredits());
    EXPECT_TRUE(ads().hasMoreGamesNetwork());
    EXPECT_THAT(calls, ElementsAre("chartboost init id sig"));
}

// The answer is false as soon as no credit is named or there is no ad configuration, whatever the
// player holds.
TEST_F(AdConfiguration, NamesTheCreditThatSwitchesAdsOff) {
    config.configZelCredits = {{{"noAds", 1}}};
    boot("{}");
    EXPECT_TRUE(ads().hasNoAdsCredits());
    config.configZelAds->noAdsCredit.reset();
    restart();
    EXPECT_FALSE(ads().hasNoAdsCredits());
    config.configZelAds.reset();
    restart();
    EXPECT_FALSE(ads().hasNoAdsCredits());
}

// The credit is added after boot, so revmob is already set up and the plain calls still reach it.
// The interstitial also takes the banner away: its release comes before the new ad is created, and
// `showingBanner()` turns false.
TEST_F(AdConfiguration, ACreditBoughtLaterStopsOnlyTheCallsThatAskForIt) {
    bootWith({entry("revmob", "banner", R"("type":["banner","interstitial"],"weight":1)")},
             R"("types":{"interstitials":{"Home":{"prob":2}}})");
    library().credits().addCredits("noAds");
    takeCalls();
    ads().showBannerIfNoCredits();
    EXPECT_THAT(calls, IsEmpty());

    ads().showBanner();
    ads().showInterstitialIfNoCredits("Home");
    EXPECT_THAT(takeCalls(), ElementsAre(StartsWith("revmob banner")));

    ads().showInterstitial("Home");
    EXPECT_THAT(calls, ElementsAre("revmob release 1", "revmob create -"));
    EXPECT_FALSE(ads().showingBanner());
}

class Banner : public AdsTest {
protected:
    // The list given here replaces the `networkParams` object of `entry()`. Tests count on the ad
    // with weight 100, a.example, being shown first. Its target holds quotes, an ampersand and
    // angle brackets so that the escaping in the page can be checked. `more` must not be empty,
    // because a comma is written before it.
    std::string houseAds(std::string_view more) const {
        return entry("admediator_houseads", "banner",
                     fmt::format(R"("networkParams":[
                         {{"image":"{0}","target":"https://a.example/?x='1'&y=<2>","weight":100}},
                         {{"image":"{0}","target":"https://b.example/"}}],{1})",
                                 server.url("/banner.png"), more));
    }

    /// The networks that were asked for a banner since the last call.
    std::vector<std::string> asked() {
        // Empties `calls` altogether, so a hide or release logged in between is lost to later
        // checks; use `takeCalls()` where those matter. "mobclix banner 44,0" gives "mobclix" and
        // "mobclix hide" gives nothing. House ads and HTML networks use no native kit and so do
        // not appear.
        std::vector<std::string> names;
        for (const std::string& call : takeCalls()) {
            if (const auto end = call.find(" banner"); end != std::string::npos) {
                names.push_back(call.substr(0, end));
            }
        }
        return names;
    }

    // Hands a page straight to the listeners, as if the network named by `source` had answered,
    // without a request to the server.
    void postPage(std::string page, std::string source = "admediator_customHtml") {
        engine().events().dispatch(zel::AdResponseEvent{
            .available = true, .htmlContent = std::move(page), .source = std::move(source)});
    }
};

// The bottom right corner of a 320 by 50 banner is put at 524,320, so its left edge is 524 - 320 =
// 204 and its top 320 - 50 = 270. The pixels tested lie one inside and one outside these edges.
TEST_F(Banner, ShowsAHouseAdInTheCornerRotatesItAndOpensItsLink) {
    server.on("/banner.png", {.body = redBannerImage()});
    bootWith({houseAds(R"("weight":1)")});
    ads().setBannerAnchorPoint(zel::ZelAds::bottomRight);
    ads().setBannerPosition(524, 320);
    ads().showBanner();
    settle();

    EXPECT_EQ(popup().bounds(), (engine::Bounds{204, 270, 524, 320}));
    EXPECT_THAT(popup().url(),
                testing::EndsWith(fmt::format("/webview.html?{}", engine().clock().time())));
    const Screenshot picture(display());
    EXPECT_THAT(picture.at({205, 271}), looksLike(kBannerRed));
    EXPECT_THAT(picture.at({523, 319}), looksLike(kBannerRed));
    EXPECT_THAT(picture.at({203, 269}), Not(looksLike(kBannerRed)));

    const engine::Subscription game =
        engine().events().listen<engine::KeyEvent>([] { return true; });
    // Neither a back key that the game handles nor the cancelling of all the game's timers may end
    // the banner or its rotation. At 29 seconds the tap still opens the first ad, and at 30, the
    // period used when none is configured, the second has taken its place.
    pressBack();
    library().timers().cancelAll();
    runFor(29s);
    tap({300, 300});
    runFor(1s);
    settle();
    tap({300, 300});
    runFrames();
    EXPECT_THAT(openedUrls, ElementsAre("https://a.example/?x='1'&y=<2>", "https://b.example/"));

    // A new position moves a banner that is already up, still by its bottom right corner: 320 -
    // 320 and 50 - 50 give 0,0. After the hide, more than one full period passes to show that
    // rotation does not bring the banner back.
    ads().setBannerPosition(320, 50);
    EXPECT_EQ(popup().bounds(), (engine::Bounds{0, 0, 320, 50}));
    ads().hideBanner();
    runFor(31s);
    EXPECT_FALSE(popup().isShown());
}

// Weights of 3 and 1 share 400 picks as about 300 and 100. The standard deviation is near 8.7, so
// a margin of 30 rarely fails by chance. A weight of 0 is never picked.
TEST_F(Banner, IsPickedByWeight) {
    bootWith({entry("mobclix", "banner", R"("weight":3)"),
              entry("mopub", "banner", R"("weight":1)"),
              entry("revmob", "banner", R"("weight":0)")});
    std::map<std::string, int> picks;
    for (int i = 0; i < 400; ++i) {
        ads().showBanner();
        const std::string name = asked().at(0);
        ++picks[name];
        // The request has to be answered before the next round, or the next network would wait for
        // it and `asked()` would come back empty.
        name == "mopub" ? mopub->loaded(true, kBanner) : mobclix->loaded(true);
        ads().hideBanner();
    }
    EXPECT_NEAR(picks["mobclix"], 300, 30);
    EXPECT_EQ(picks["revmob"], 0);
}

// Back-fill goes from the lowest priority up: revmob at 0.5, mopub at 2, then mobclix at 3, which
// gets a second turn although it was the first pick. An explicit priority of 0 keeps house ads
// out. The second round shows that a list run to its end starts afresh with the next request.
TEST_F(Banner, SilentNetworksAreGivenUpAfterFifteenSecondsInOrderOfPriority) {
    bootWith({entry("mobclix", "banner", R"("weight":1,"bannerBackfillPriority":3)"),
              entry("mopub", "banner", R"("bannerBackfillPriority":2)"),
              entry("revmob", "banner", R"("bannerBackfillPriority":0.5)"),
              houseAds(R"("bannerBackfillPriority":0)")});
    for (int round = 0; round < 2; ++round) {
        ads().showBannerIfNoCredits();
        library().timers().cancelAll();
        // Fifteen seconds are 450 frames at 30 a second. After 449 nothing has changed, and the
        // next frame both hides mobclix and asks revmob. The time-out does not hang on the game's
        // timers, which were just cancelled.
        runFrames(15 * 30 - 1);
        EXPECT_THAT(asked(), ElementsAre("mobclix"));
        runFrames();
        EXPECT_THAT(takeCalls(), ElementsAre("mobclix hide", StartsWith("revmob banner")));
        runFor(120s);
        EXPECT_THAT(asked(), ElementsAre("mopub", "mobclix"));
        EXPECT_FALSE(popup().isShown());
    }
}

// The body of a 404 answer must not be shown as an ad. Without native kits revmob is unavailable,
// so house ads fill in, and they appear with the next frame and not during `settle()`.
TEST_F(Banner, AnErrorPageIsNoAdAndTheNextNetworkFillsIn) {
    server.on("/page", {.status = 404, .body = "<p>Not found</p>"});
    hasNativeKits = false;
    bootWith({entry("admediator_customHtml", "banner", R"("weight":1,"bannerBackfillPriority":0)"),
              entry("revmob", "banner", R"("weight":0)"),
              houseAds(R"("bannerBackfillPriority":2)")});
    ads().showBanner();
    settle();
    EXPECT_FALSE(popup().isShown());
    runFrames();
    EXPECT_TRUE(popup().isShown());
    EXPECT_THAT(temporaryFile("webview.html"),
                HasSubstr("<a href='https://a.example/?x=&#39;1&#39;&amp;y=&lt;2&gt;'>"));
}

// A hide does not end a request that is under way, it only makes its answer unwanted. Networks
// asked for meanwhile wait, and a later one replaces an earlier one, so mopub is asked and mobclix
// is not.
TEST_F(Banner, APageAskedForBeforeAHideIsNeverShownAndTheNextRequestWaitsForIt) {
    server.on("/page", {.body = "ad"});
    bootWith({entry("admediator_customHtml", "banner", R"("weight":1)"),
              entry("mobclix", "banner", R"("weight":0)"),
              entry("mopub", "banner", R"("weight":0)")});
    ads().showBanner();
    ads().hideBanner();
    settle();
    EXPECT_FALSE(popup().isShown());
    EXPECT_THAT(asked(), IsEmpty());

    ads().showBanner();
    ads().hideBanner();
    ads().banner().showBanner("mobclix");
    ads().banner().showBanner("mopub");
    EXPECT_THAT(asked(), IsEmpty());
    settle();
    EXPECT_FALSE(popup().isShown());
    EXPECT_THAT(asked(), ElementsAre("mopub"));

    // A canceled request that stays silent ends with its time-out, and without back-fill.
    ads().banner().hideBanner();
    // Mopub has not answered yet, so mobclix waits until mopub's fifteen seconds are over. It is
    // then hidden in turn, and the following minute brings no further request.
    ads().banner().showBanner("mobclix");
    runFor(15s);
    ads().banner().hideBanner();
    runFor(60s);
    EXPECT_THAT(asked(), ElementsAre("mobclix"));
}

// Mobclix waits behind the open page request when the hide comes. Neither the arrival of that page
// nor the time-out may start it afterwards.
TEST_F(Banner, AHideForgetsTheNetworkThatWaitedItsTurn) {
    server.on("/page", {.body = "ad"});
    bootWith({entry("admediator_customHtml", "banner", R"("weight":1)"),
              entry("mobclix", "banner", R"("weight":0)")});
    ads().showBanner();
    ads().banner().showBanner("mobclix");
    ads().hideBanner();
    settle();
    runFor(15s);
    EXPECT_THAT(asked(), IsEmpty());
    EXPECT_FALSE(popup().isShown());
}

// When the house ads' turn comes, the popup must get their page and not the one that was hidden,
// so the file is checked for both texts.
TEST_F(Banner, APageAskedForBeforeAHideStaysAwayWhenAnAdapterWaitedItsTurn) {
    server.on("/page", {.body = "hidden ad"});
    bootWith(
        {entry("admediator_customHtml", "banner", R"("weight":1)"), houseAds(R"("weight":0)")});
    ads().showBanner();
    ads().hideBanner();
    ads().banner().showBanner("admediator_houseads");
    settle();
    EXPECT_TRUE(popup().isShown());
    EXPECT_THAT(temporaryFile("webview.html"),
                testing::AllOf(HasSubstr("a.example"), Not(HasSubstr("hidden ad"))));
}

// Mopub filled in during the first round and must be available again in the second. A success
// therefore has to clear the record of networks already tried, or round two would go on to revmob.
TEST_F(Banner, AfterASuccessBackFillAsksTheSameNetworksAgain) {
    bootWith({entry("mobclix", "banner", R"("weight":1,"bannerBackfillPriority":0)"),
              entry("mopub", "banner", R"("bannerBackfillPriority":1)"),
              entry("revmob", "banner", R"("bannerBackfillPriority":2)")});
    for (int round = 0; round < 2; ++round) {
        ads().showBanner();
        mobclix->loaded(false);
        mopub->loaded(true, kBanner);
        EXPECT_THAT(asked(), ElementsAre("mobclix", "mopub")) << round;
        ads().hideBanner();
    }
}

// House ads take over at exactly fifteen seconds. After that, the held failure and a posted page
// of the same network leave one warning between them, and neither touches the ad on show.
TEST_F(Banner, TheAnswerOfARequestGivenUpChangesNothing) {
    // The held answer has no body, so when it comes at last it is a failure.
    server.on("/page", {.isHeld = true});
    bootWith({entry("admediator_customHtml", "banner", R"("weight":1,"bannerBackfillPriority":0)"),
              houseAds(R"("bannerBackfillPriority":1)")});
    ads().showBanner();
    runFor(15s - engine::kFrameTime);
    ASSERT_FALSE(popup().isShown());
    runFrames();
    ASSERT_TRUE(popup().isShown());

    server.release();
    settle();
    postPage("late ad");
    EXPECT_EQ(takeConsole(),
              "ZelBanner :: Warning :: Somehow reached an unreachable state (late response)\n");
    EXPECT_TRUE(popup().isShown());
    EXPECT_THAT(temporaryFile("webview.html"), HasSubstr("a.example"));

    // The house ad rotates: the page is asked for again, fails at once, and house ads fill in.
    runFor(30s);
    settle();
    EXPECT_TRUE(popup().isShown());
    EXPECT_EQ(std::ranges::count(server.requests(), std::string("/page"),
                                 &test::LoopbackServer::Request::path),
              2);
}

// The page is given up at 15 seconds and mopub is asked. The late page arrives at 16 and must not
// stop mopub's own time-out at 30, so by 31 seconds mobclix has been asked.
TEST_F(Banner, ALateAnswerDoesNotKeepASilentNetworkFromBeingGivenUp) {
    server.on("/page", {.body = "late ad", .isHeld = true});
    bootWith({entry("admediator_customHtml", "banner", R"("weight":1,"bannerBackfillPriority":0)"),
              entry("mopub", "banner", R"("bannerBackfillPriority":1)"),
              entry("mobclix", "banner", R"("bannerBackfillPriority":2)")});
    ads().showBanner();
    runFor(16s);
    EXPECT_THAT(asked(), ElementsAre("mopub"));
    server.release();
    settle();
    EXPECT_THAT(takeConsole(), HasSubstr("late response"));
    runFor(15s);
    EXPECT_THAT(asked(), ElementsAre("mobclix"));
}

// A period of 2 gives answers at 0, 2 and 4 seconds. Zero and negative periods turn rotation off,
// and 1e308 must simply never come due. A period shorter than a frame asks once a frame, so 5
// seconds give 150 answers and the first one. The second `showBanner()` adds none.
TEST_F(Banner, RotatesAfterTheConfiguredPeriod) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"2", 3}, {"0", 1}, {"-1", 1}, {"1e308", 1}, {"1e-9", 151}};
    for (const auto& [period, requests] : cases) {
        bootWith({houseAds(R"("weight":1)")},
                 fmt::format(R"("configs":{{"banner":{{"cyclingPeriod":{}}}}})", period));
        std::size_t answers = 0;
        const auto counter = engine().events().listen<zel::AdResponseEvent>([&] {
            ++answers;
            popup().cancel();
        });
        ads().showBanner();
        ads().showBanner();
        runFor(5s);
        EXPECT_EQ(answers, requests) << period;
        restart();
    }
}

// House ads answer within the call, so no `settle()` is needed. The second `showBanner()` changes
// nothing, while both calls of `showBannerIfNoCredits()` ask anew, which makes 1 + 2 answers.
TEST_F(Banner, IsAskedForAgainOnlyByTheCallThatLooksAtTheCredit) {
    bootWith({houseAds(R"("weight":1)")});
    std::size_t answers = 0;
    const auto counter = engine().events().listen<zel::AdResponseEvent>([&] { ++answers; });
    ads().showBanner();
    ads().showBanner();
    EXPECT_EQ(answers, 1);
    ads().showBannerIfNoCredits();
    ads().showBannerIfNoCredits();
    EXPECT_EQ(answers, 3);
}

// The alert opens as a dialog of its own. The banner still counts as answered, so the popup takes
// up its usual 320 by 50 with an empty page.
TEST_F(Banner, AnAlertAdLeavesAnEmptyBox) {
    config.configZelAds->endpoints.tapit.host = server.url();
    server.on("/adrequest.php", {.body = R"({"type":"alert","adtitle":"Win","calltoaction":"Go",
                                             "declinestring":"No","clickurl":"https://win.example/"})"});
    bootWith({entry("admediator_tapit", "banner", R"("weight":1)")});
    ads().showBanner();
    settle();
    ASSERT_NE(engine().dialogs().openAlert(), nullptr);
    ASSERT_TRUE(popup().isShown());
    EXPECT_EQ(popup().bounds(), (engine::Bounds{0, 0, 320, 50}));
    EXPECT_THAT(temporaryFile("webview.html"), IsEmpty());
}

// Revmob's banner has already been received, so asking for another network must release it, or
// both would be on screen.
TEST_F(Banner, ASecondRequestLeavesNoNetworksBannerBehind) {
    bootWith({entry("revmob", "banner", R"("weight":1)"), houseAds(R"("weight":0)")});
    ads().showBanner();
    revmob->report(1, RevMobEvent::Received);
    takeCalls();
    ads().banner().showBanner("admediator_houseads");
    EXPECT_THAT(calls, ElementsAre("revmob release 1"));
}

// House ads have answered before the hide, so mobclix is asked at once. A page that names no
// source must then not pass for its answer.
TEST_F(Banner, APageForNoNetworkIsNotShownWhileABannerNetworksBannerIsOnItsWay) {
    bootWith({houseAds(R"("weight":1)"), entry("mobclix", "banner", R"("weight":0)")});
    ads().showBanner();
    ads().hideBanner();
    ads().banner().showBanner("mobclix");
    postPage("stray ad", "");

    EXPECT_FALSE(popup().isShown());
    EXPECT_THAT(asked(), ElementsAre("mobclix"));
}

/// More than a page may nest, so that it cannot be laid out.
std::string tooDeepPage() {
    std::string deep;
    for (int i = 0; i < 5000; ++i) {
        deep += "<div>";
    }
    return deep;
}

// The popup closes by itself in both halves. In the second the page does show, but its link points
// at the game's saved credits, and following it neither opens the file nor passes the address on
// to the system.
TEST_F(Banner, APageThatCannotBeShownOrReachesForOtherFilesIsTakenAway) {
    server.on("/page", {.body = tooDeepPage()});
    bootWith({entry("admediator_customHtml", "banner", R"("weight":1)")});
    ads().showBanner();
    settle();
    EXPECT_FALSE(popup().isShown());

    server.on("/page",
              {.body = linkPage("file://" + documentPath("ZelCreditsFile.json").string())});
    ads().hideBanner();
    ads().showBanner();
    settle();
    ASSERT_TRUE(popup().isShown());
    tap({100, 20});
    settle();
    runFrames();
    EXPECT_FALSE(popup().isShown());
    EXPECT_THAT(openedUrls, IsEmpty());
}

// The failed page has already given up the popup, so the hide must not close what someone else
// shows in it since.
TEST_F(Banner, AfterAPageThatCannotBeShownItsHideLeavesThePopupToOthers) {
    server.on("/page", {.body = tooDeepPage()});
    bootWith({entry("admediator_customHtml", "banner", R"("weight":1)")});
    ads().showBanner();
    settle();
    popup().show({.url = server.url("/other")});
    ads().hideBanner();
    EXPECT_TRUE(popup().isShown());
}

// The rules go in before the last `</style>` if a sheet opened with `type="text/css"` comes ahead
// of it. A plain `<style>` alone does not count, and a new sheet is then added at the end of the
// head. Tags in the wrong order, or none, leave the page as it was.
TEST(BannerPage, GetsItsStyleInTheLastStyleSheetOrElseInTheHead) {
    const std::string rules =
        "#adContainer { width: 320; height: 50; display: table-cell; vertical-align: middle; } "
        "#adContainer img { max-width: 100%; max-height: 100%; display: block; margin: 0px auto; }";
    const std::string sheet = R"(<style type="text/css">)";
    const std::pair<std::string, std::string> cases[] = {
        {sheet + "a</style><style>b</style>", sheet + "a</style><style>b" + rules + "</style>"},
        {"<head><style></style></head>",
         "<head><style></style>" + sheet + rules + "</style></head>"},
        {"</style>" + sheet, "</style>" + sheet},
        {"</head><head>", "</head><head>"},
        {"", ""},
    };
    for (const auto& [page, styled] : cases) {
        EXPECT_EQ(zel::withBannerStyle(page), styled);
    }
}

// Desktop gets no scales. On the iPad a density of 4 is used as it is, but 2048 / 480, about
// 4.267, is halved to 2.1333. On Android only the maximum follows the density of 2 here.
TEST(BannerPage, HasTheViewportOfItsDevice) {
    using engine::DeviceInfo;
    const std::tuple<DeviceInfo, double, std::string> cases[] = {
        {DeviceInfo::desktop(), 2, ""},
        {DeviceInfo::android(), 2, "initial-scale=1; minimum-scale=1; maximum-scale=2; "},
        {DeviceInfo::ipad(), 4, "initial-scale=4; minimum-scale=4; maximum-scale=4; "},
        {DeviceInfo::ipad(), 2048.0 / 480,
         "initial-scale=2.1333333333333; minimum-scale=2.1333333333333; "
         "maximum-scale=2.1333333333333; "},
    };
    for (const auto& [device, density, scales] : cases) {
        EXPECT_EQ(zel::AdMediator(zel::Platform(device), density).viewportMetaTagForPlatform(),
                  R"(<meta name="viewport" content="width=320; )" + scales +
                      R"(user-scalable=0;"/>)");
    }
}

// iPhone and iPad kits get points, Android kits pixels. For a phone banner of 320 by 50, the
// iPhone's 568 by 320 points give 248,270, and 960 by 640 pixels at density 2 give 960 - 640 = 320
// and 640 - 100 = 540. A 728 by 90 tablet banner gives 296,678 on both iPads, as both measure 1024
// by 768 points.
TEST_F(Banner, NativeKitsAreToldThePlaceInTheirOwnMeasure) {
    using engine::DeviceInfo;
    struct Case {
        DeviceInfo device;
        engine::Size pixels;
        const char* sizeName;
        Calls expected;
    };
    const Case cases[] = {
        {DeviceInfo::iphone(),
         {1136, 640},
         "largeBanner",
         {"mopub init pi", "mobclix init app -", "mopub banner 248,270 pb phone",
          "mobclix banner 248,270"}},
        {DeviceInfo::android(),
         {960, 640},
         "largeBanner",
         {"mopub init pi", "mobclix init app -", "mopub banner 320,540 pb phone",
          "mobclix banner 320,540"}},
        {DeviceInfo::ipad(),
         {1024, 768},
         "other",
         {"mopub init ti", "mobclix init app other", "mopub banner 296,678 tb tablet",
          "mobclix banner 790,300"}},
        {DeviceInfo::ipad(),
         {2048, 1536},
         "largeBanner",
         {"mopub init ti", "mobclix init app largeBanner", "mopub banner 296,678 tb tablet",
          "mobclix banner 296,678"}},
    };
    for (const Case& given : cases) {
        options.device = given.device;
        options.pixels = given.pixels;
        bootWith({entry("mopub", "banner", R"("weight":1)"),
                  entry("mobclix", "banner",
                        fmt::format(R"("networkParams":{{"applicationId":"app","autorefresh":true,
                                        "ipadBannerSize":"{}","tabletBannerSize":"unused"}})",
                                    given.sizeName))});
        ads().setBannerAnchorPoint(zel::ZelAds::bottomRight);
        ads().setBannerPosition(library().screen().screenRight, library().screen().screenBottom);
        ads().showBanner();
        // Mopub's failure makes mobclix fill in, so one pass checks both kits. Mobclix has no
        // back-fill priority in its entry, and unlike an explicit 0 that does not keep it out.
        mopub->loaded(false, kBanner);
        EXPECT_THAT(calls, testing::Contains("mobclix autorefresh true"));
        // Runs after the autorefresh check, since it removes that call along with the hides, and
        // what is left can be compared with the expected list as a whole.
        std::erase_if(calls, testing::Matches(testing::ContainsRegex("autorefresh|hide")));
        EXPECT_EQ(takeCalls(), given.expected);
        restart();
    }
}

} // namespace
} // namespace test
