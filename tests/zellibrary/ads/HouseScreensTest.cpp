/*
 * Tests for the screens the library fills itself: a page of more games in a web popup, a web ad in
 * an overlay and a full-screen picture ad. A test server answers the requests, the engine settles,
 * and taps land at stage coordinates. Results are read from the popup, the stage's children, the
 * console and the addresses that were opened.
 */
#include "AdsTest.hpp"
#include "engine/device/Analytics.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/display/Image.hpp"
#include "engine/scene/SceneManager.hpp"
#include "zellibrary/ads/ZelFullAd.hpp"

namespace test {
namespace {

using testing::SizeIs;

class MoreGames : public AdsTest {
protected:
    MoreGames() {
        config.configZelMoreGames = {.url = server.url("/games?from=test"),
                                     .appleStoreHost = "apple.example",
                                     .googlePlayHost = "play.example"};
    }

    void open(const Answer& page) {
        server.on("/games", page);
        library().moreGames().open();
        settle();
    }

    // Both must go: a closed popup that left something on the stage fails here.
    bool isGone() { return !popup().isShown() && stage().numChildren() == 0; }
};

TEST_F(MoreGames, HandsStoreLinksToTheStoresApp) {
    // Schemes are swapped throughout an Apple link, the one inside its query included. The host
    // must match whole, so apple.example.org is refused. A Google link is rebuilt from its id: in
    // the market case the text from the second "?id=" on is dropped while "&from=x" stays. Without
    // an id there is no store address.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"https://apple.example/app?to=http://x", "itms-apps://apple.example/app?to=itms-apps://x"},
        {"itms-apps://apple.example/app", "itms-apps://apple.example/app"},
        {"https://apple.example.org/app", std::nullopt},
        {"http://play.example/details?id=a.b", "market://details?id=a.b"},
        {"market://search?id=a.b&from=x?id=c", "market://details?id=a.b&from=x"},
        {"https://play.example/top", std::nullopt},
        {"https://other.example/?id=a.b", std::nullopt},
    };
    for (const auto& [link, expected] : cases) {
        EXPECT_EQ(zel::storeAppAddress(link, config.configZelMoreGames), expected) << link;
    }
    EXPECT_EQ(zel::storeAppAddress("https://other.example/?id=a.b", {}), std::nullopt);
}

TEST_F(MoreGames, ShowsThePageUntilOneOfTheWaysOutIsTaken) {
    config.store = {.amazon = true};
    server.on("/next", {.body = linkPage(zel::ZelMoreGames::kCloseAddress)});
    open({.body = linkPage("/next")});
    // The configured address already has a query, so the device is joined with & and not with ?.
    EXPECT_EQ(popup().url(), server.url("/games?from=test&device=kindle"));
    // Bounds read left, top, right, bottom. The top 44 units stay free for the cross, tapped below
    // at (502, 22), which is 22 in from the right edge of 524.
    EXPECT_EQ(popup().bounds(), (engine::Bounds{-44, 44, 524, 320}));
    tap({240, 100});
    settle();
    EXPECT_EQ(popup().url(), server.url("/next"));
    tap({240, 100});
    runFrames();
    EXPECT_TRUE(isGone());

    const std::function<void()> waysOut[] = {[this] {
                                                 tap({502, 22});
                                             },
                                             [this] { pressBack(); },
                                             [this] {
                                                 tap({240, 100});
                                             }};
    for (const auto& leave : waysOut) {
        // A second open() follows before the first has settled, so a single way out has to clear
        // up after both.
        library().moreGames().open(server.url("/next?"));
        open({.body = linkPage("https://play.example/details?id=a.b")});
        leave();
        runFrames();
        EXPECT_TRUE(isGone());
    }
    // Just one of the three ways follows the link; its https address is opened as a market one.
    EXPECT_THAT(openedUrls, ElementsAre("market://details?id=a.b"));
    EXPECT_FALSE(engine().hasEnded());
}

TEST_F(MoreGames, ClosesOnAnyErrorAndTellsOnlyOfAMissingConnection) {
    open({.status = 404, .body = "Not found"});
    EXPECT_TRUE(isGone());
    EXPECT_EQ(engine().dialogs().openAlert(), nullptr);

    // With the server stopped, the answer given to open() is not sent. The request itself fails,
    // and that brings the alert.
    server.stop();
    open({});
    EXPECT_TRUE(isGone());
    const engine::Alert* alert = engine().dialogs().openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Error");
    EXPECT_THAT(alert->buttons, ElementsAre("Ok"));
}

TEST_F(MoreGames, IsLeftToAnAdNetworkThatHasWeight) {
    // The specific moreGamesWeight of 0 beats the general weight of 1, so showMoreGames() and
    // open() both lead to the house page. The later entry has no moreGamesWeight, and there the
    // network gets the call even though its weight is 0.
    bootWith({entry("chartboost", "moreGames", R"("moreGamesWeight":0,"weight":1)")});
    takeCalls();
    ads().showMoreGames();
    open({.body = "Games"});
    EXPECT_TRUE(popup().isShown());
    EXPECT_THAT(calls, IsEmpty());

    restart();
    bootWith({entry("chartboost", "moreGames", R"("weight":0)")});
    open({.body = "Games"});
    EXPECT_TRUE(isGone());
    EXPECT_EQ(calls.back(), "chartboost more games");
}

using AdsOverlay = AdsTest;

TEST_F(AdsOverlay, ShowsAWebAdUntilItsButtonIsReleased) {
    config.configZelAds->fullWebViewUrl = server.url("/full");
    server.on("/full", {.body = "Buy"});
    boot("{}");
    engine::SceneManager& scenes = engine().scenes();
    // The second pass releases the button while the page is still being fetched; a late answer
    // must not bring the popup back.
    for (const bool waitsForThePage : {true, false}) {
        scenes.showOverlay("zellibrary.ZelAdsOverlay", {.isModal = true});
        if (waitsForThePage) {
            settle();
            EXPECT_EQ(popup().bounds(), (engine::Bounds{0, 0, 320, 320}));
        }
        touchDown({506, 302});
        touchUp({506, 302});
        settle();
        EXPECT_EQ(scenes.currentOverlayName(), std::nullopt);
        EXPECT_FALSE(popup().isShown());
    }
}

class FullAd : public AdsTest {
protected:
    static constexpr const char* kOwnImage = "zellibrary/ZelAssets/ZelClose_button.png";

    FullAd() {
        config.configZel.androidBundle = "org.example.game";
        config.configZelAds.reset();
        server.on("/ad.jpg", {.body = redBannerImage()});
    }

    // emplace destroys the previous ad first, so a reference from an earlier init() is dead. The
    // console is emptied before the ad's own init() runs, so a test reads just the warnings that
    // follow.
    zel::ZelFullAd& init(const std::optional<std::string>& address) {
        ad_.emplace(library().adContext(), engine().analytics(), defaults);
        takeConsole();
        ad_->init(address);
        return *ad_;
    }

    /// Sets an ad up from a list of one entry, and gives the link that a tap on it opens.
    std::string linkFrom(const Answer& list) {
        server.on("/list", list);
        zel::ZelFullAd& ad = init(server.url("/list"));
        settle();
        return tapOn(ad);
    }

    // Waits out the slide of 250 ms before tapping the middle. The opened addresses are emptied on
    // the way, so a later call cannot return an old link; an empty string means that nothing was
    // opened.
    std::string tapOn(const zel::ZelFullAd& ad) {
        ad.showFullAd();
        runFor(250ms);
        tap({240, 160});
        return openedUrls.empty() ? "" : std::exchange(openedUrls, {}).back();
    }

    // Text in more lands after the standard keys, and the tests count on the later of two equal
    // keys winning: a second "apps" or "img" replaces the first.
    Answer list(std::string_view id, std::string_view more = R"("purge":"false")") const {
        return {
            .body = fmt::format(
                R"({{"{}":{{"apps":["x","org.example.game"],"img":"{}","url":"https://ad/",{}}}}})",
                id, server.url("/ad.jpg"), more)};
    }

    zel::ZelFullAd::Config defaults{.iosDefault = {{kOwnImage, "https://ios/"}}};

private:
    std::optional<zel::ZelFullAd> ad_;
};

TEST_F(FullAd, SlidesInAndIsDismissedByATouchOnItOrOnItsCross) {
    server.on("/list", list("spring"));
    zel::ZelFullAd& ad = init(server.url("/list"));
    engine().analytics().start("");
    // Asked before the list has arrived, so it only warns. The single impression below shows that
    // this attempt is not counted.
    ad.showFullAd();
    EXPECT_EQ(takeConsole(), "WARNING: ZelFullAd not initiated yet, call init first\n");

    settle();
    ad.showFullAd();
    EXPECT_THAT(engine().analytics().takeJournal(), ElementsAre("fullbanner-impression"));
    const auto& image =
        dynamic_cast<engine::Image&>(dynamic_cast<engine::Group&>(stage().child(1)).child(3));
    EXPECT_EQ(image.file(), "spring.jpg");
    EXPECT_EQ(image.contentBounds(), (engine::Bounds{80, 320, 400, 640}));
    runFor(250ms);
    EXPECT_EQ(image.contentBounds(), (engine::Bounds{80, 0, 400, 320}));

    // Left of the picture, which spans 80 to 400, so the ad stays.
    tap({0, 160});
    EXPECT_EQ(stage().numChildren(), 1);
    tap({502, 22});
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_THAT(openedUrls, IsEmpty());
    EXPECT_EQ(tapOn(ad), "https://ad/");
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(FullAd, ReusesAStoredImageForAnHour) {
    linkFrom(list("spring"));
    const auto file = engine().files().path("spring.jpg", engine::Directory::Temporary);
    // One request is the list alone, two mean that the picture was fetched again. An age of
    // exactly 3600 seconds still counts as fresh. The text "true" forces a new download; the JSON
    // value true does not.
    const std::tuple<int, const char*, std::size_t> cases[] = {
        {3600, R"("purge":true)", 1}, {3601, R"("purge":"false")", 2}, {0, R"("purge":"true")", 2}};
    for (const auto& [age, purge, requests] : cases) {
        const std::chrono::sys_seconds written{std::chrono::seconds(engine().clock().time() - age)};
        std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(written));
        const std::size_t before = server.requests().size();
        EXPECT_EQ(linkFrom(list("spring", purge)), "https://ad/");
        EXPECT_THAT(server.requests(), SizeIs(before + requests)) << age;
    }
}

TEST_F(FullAd, FallsBackOnTheConfiguredPicture) {
    const std::string none = "WARNING: No fullbanner for this app, using default\n";
    const std::string noImage = "WARNING: Fullbanner Img Download failed, using default\n";
    // A real picture under status 404, so the status alone has to cause the refusal.
    server.on("/error.jpg", {.status = 404, .body = redBannerImage()});
    server.on("/text.jpg", {.body = "<html>"});
    const auto withImage = [this](std::string_view path) {
        return list("bad", fmt::format(R"("img":"{}")", server.url(path)));
    };
    // An id with a slash is refused like a list without this app, since the id becomes the
    // picture's file name. The id of 5000 letters gets past that check and fails later, hence the
    // warning about the picture.
    const std::pair<Answer, std::string> cases[] = {
        {{.status = 500}, "WARNING: Fullbanner Info Download failed, using default\n"},
        {{.body = "{"}, none},
        {list("a", R"("apps":["other"])"), none},
        {list("../a"), none},
        {list("a/b"), none},
        {list(std::string(5000, 'a')), noImage},
        {withImage("/error.jpg"), noImage},
        {withImage("/text.jpg"), noImage},
    };
    for (const auto& [answer, warning] : cases) {
        EXPECT_EQ(linkFrom(answer), "https://ios/");
        EXPECT_EQ(takeConsole(), warning);
        EXPECT_EQ(temporaryFile("bad.jpg"), "");
    }
}

TEST_F(FullAd, OnlyAndroidTakesTheAndroidDefault) {
    defaults.androidDefault = {kOwnImage, "https://android/"};
    // Without an address the default is ready at once, with no settle() in between.
    EXPECT_EQ(tapOn(init(std::nullopt)), "https://ios/");
    EXPECT_EQ(takeConsole(), "WARNING: No json url specified, using default\n");

    options.device = engine::DeviceInfo::android();
    restart();
    EXPECT_EQ(tapOn(init(std::nullopt)), "https://android/");
    defaults = {};
    EXPECT_EQ(tapOn(init(std::nullopt)), "");
}

} // namespace
} // namespace test
