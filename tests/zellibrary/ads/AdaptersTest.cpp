/*
 * Checks ad adapters in both directions, by the exact request each one sends and by the event or
 * popup it makes of the answer. The fixture points the adapters' endpoints at the loopback server.
 * `load` then builds an adapter by name and listens for its answers, and `ask` sends one request,
 * waits for it to settle and returns what the server logged last. The library boots on first use,
 * so a test sets its device before that, or calls `restart` after changing it.
 */
#include "AdsTest.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/core/Random.hpp"
#include "engine/device/Dialogs.hpp"
#include "zellibrary/ads/ZelAdmediator/AdMobAdapter.hpp"
#include "zellibrary/ads/ZelAdmediator/TapitAdapter.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"

namespace test {
namespace {

using testing::MatchesRegex;
using testing::SizeIs;

const std::string kBrowser =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 "
    "(KHTML, like Gecko) Version/5.0.2 Mobile/8F190 Safari/6533.18.5";
const std::string kEncodedBrowser =
    "Mozilla%2F5%2E0+%28iPhone%3B+U%3B+CPU+iPhone+OS+4%5F2+like+Mac+OS+X%3B+en%29+"
    "AppleWebKit%2F533%2E17%2E9+%28KHTML%2C+like+Gecko%29+Version%2F5%2E0%2E2+Mobile%2F8F190+"
    "Safari%2F6533%2E18%2E5";
const std::string kViewport = R"(<meta name="viewport" content="width=320; user-scalable=0;"/>)";
const std::string kForm = "application/x-www-form-urlencoded";

// The page expected around a bare fragment of HTML. `moreStyle` lands inside the body's style
// attribute, so it has to start with a space of its own.
std::string wrapped(const std::string& content, const std::string& moreStyle = "") {
    return "<html><head>" + kViewport + R"(</head><body style="margin:0; padding:0;)" + moreStyle +
           "\">" + content + "</body></html>";
}

class Adapters : public AdsTest {
protected:
    // Runs before the library boots, which is when the config is read. The sandbox address is the
    // same server under another path, so a test can tell by the target which of the two was asked.
    // The `]]>` in the site's address is there to put the XML escaping to work.
    Adapters() {
        const std::string host = server.url();
        config.configZelAds = {
            .endpoints = {
                .admob = {host, {"https://ads.own", "https://media.own"}, "testpub", "a.b"},
                .herewead = {host, "https://site.example/]]>"},
                .inmobi = {host, host + "/sandbox", "testsite"},
                .inneractive = {host},
                .madvertise = {host, "testtoken"},
                .tapit = {host, "word"}}};
    }

    template <class Adapter = zel::BannerAdapter>
    Adapter& load(const std::string& name, const std::string& params) {
        const auto adapter =
            library().loader().load<Adapter>("zellibrary.ZelAdmediator.admediator_" + name);
        adapter->init(engine::Json::parse(params));
        // Assigning the new subscription drops the one from an earlier `load`, so an event is
        // recorded once however often a test loads. Events are not filtered by adapter here.
        listener_ = engine().events().listen<zel::AdResponseEvent>(
            [this](const zel::AdResponseEvent& event) { answers.push_back(event); });
        return *adapter;
    }

    /// What the server sees of one request.
    LoopbackServer::Request ask(zel::BannerAdapter& adapter) {
        // Leaves in `answers` just what this request brings about. The last logged request is not
        // always the adapter's first one, as an answer can lead to a further fetch, such as a
        // beacon.
        answers.clear();
        adapter.requestAd();
        settle();
        return server.requests().back();
    }

    // A comma stands before `more`, so it has to hold at least one JSON member. The doubled braces
    // come out of the formatting as single ones.
    std::string customParams(std::string_view more) const {
        return fmt::format(R"({{"requestUrl":"{}",{}}})", server.url("/page"), more);
    }

    std::vector<zel::AdResponseEvent> answers;

private:
    engine::Subscription listener_;
};

TEST_F(Adapters, ReadAGoodAnswerAndGiveNoAdForAnyOther) {
    const std::string imagePage = wrapped(
        R"(<div id="adContainer"><a href="http://l/?a=1&amp;b=&quot;&gt;"><img src="http://i/"/></a></div>)");
    struct Case {
        std::string name, params, path, good, page;
        std::vector<std::string> broken;
    };
    // The link is quoted singly and contains `">`, so a reader that stops at the first `>` would
    // cut it short. The beacon image and the second link are decoys: what counts is the image with
    // the id `iaAd` and the link around it.
    const std::string inneractiveAd = R"(<a class="x" href='http://l/?a=1&amp;b=">'>
        <img src="beacon"><img src="http://i/" id="iaAd"></a><a href="second">)";
    const std::string hereweadAd = R"(<imageSource><![CDATA[http://i/]]></imageSource>
        <clickUrl><![CDATA[http://l/?a=1&b=">]]></clickUrl>)";
    // A good answer gives `page`, and each broken one lacks something its adapter insists on.
    // Herewead, for instance, needs both the ad and the `exists` mark, so either of them alone
    // gives no ad. Inneractive needs the status `OK`, so a house ad, a missing status and a tag
    // that is cut off are all turned down. Where an ad brings its own viewport or link target, the
    // page keeps it under a name ending in `_disabled`, which browsers ignore.
    const Case cases[] = {
        {"customHtml", customParams(R"("requestType":"GET")"), "/page", "<b>", wrapped("<b>"), {}},
        {"customHtml", customParams(R"("rawResponse":true)"), "/page", "<b>", "<b>", {}},
        {"madvertise", R"({"clientToken":"t"})", "/site/t", "<b>", wrapped("<b>"), {}},
        {"inmobi",
         R"({"clientKey":"k"})",
         "/showad.asm",
         R"(<Ad><ImageURL>http://i/</ImageURL><AdURL>http://l/?a=1&amp;b="></AdURL></Ad>)",
         imagePage,
         {"<ImageURL>http://i/</ImageURL>", "<ImageURL>i</ImageURL></AdURL><AdURL>"}},
        {"inneractive",
         R"({"clientKey":"k"})",
         "/simpleM2M/clientRequestEnhancedHtmlAd",
         R"(<input value="OK" id="inneractive-error">)" + inneractiveAd,
         imagePage,
         {R"(<input id="inneractive-error" value="House Ad">)" + inneractiveAd, inneractiveAd,
          R"(<input id="inneractive-error" value="OK"><a href="l"><img id="iaAd" src="cut)"}},
        {"herewead",
         R"({"channelId":1,"zoneId":2})",
         "/BannerOpr/GetBanner.aspx",
         hereweadAd + "<exists><![CDATA[1]]></exists>",
         imagePage,
         {hereweadAd, "<exists><![CDATA[1]]></exists>"}},
        {"admob",
         R"({"publisherId":"p"})",
         "/mads/gma",
         R"(<html><head><meta name="viewport" content="x"></head>)",
         "<html><head>" + kViewport +
             R"(<meta charset='utf-8'><meta name="viewport_disabled" content="x"></head>)",
         {"<p>No fill</p>"}},
        {"tapit",
         R"({"zoneId":1})",
         "/adrequest.php",
         R"({"type":"text","html":"<a target=_blank>","adWidth":"320","adHeight":"52"})",
         wrapped("<a target_disabled=_blank>", " text-align:center"),
         {"{", "[]", R"({"error":"none","type":"html","html":"x"})",
          R"({"type":"video","html":"x"})", R"({"type":"html","html":7})", R"({"type":"alert"})"}},
    };
    for (const Case& given : cases) {
        auto& adapter = load(given.name, given.params);
        // An empty `page` stands for no ad. A failed ASSERT leaves just this lambda, so the bodies
        // that follow are still tried.
        const auto expect = [&](const Answer& served, const std::string& page) {
            // Cut to 80 characters because one of the bodies is longer than the size limit.
            SCOPED_TRACE(given.name + ": " + served.body.substr(0, 80));
            server.on(given.path, served);
            ask(adapter);
            ASSERT_THAT(answers, SizeIs(1));
            EXPECT_EQ(answers[0].source, "admediator_" + given.name);
            EXPECT_EQ(answers[0].available, !page.empty());
            EXPECT_EQ(answers[0].htmlContent, page);
        };
        expect({.body = given.good}, given.page);
        expect({.status = 503, .body = given.good}, "");
        expect({.body = ""}, "");
        // Exceeds the limit by exactly the length of the good answer, so size is the reason for
        // turning it down.
        expect({.body = std::string(zel::kMaxAdAnswerBytes, ' ') + given.good}, "");
        for (const std::string& body : given.broken) {
            expect({.body = body}, "");
        }
    }
}

// In the query, `x y&é` followed by a line break and a dot becomes `x+y%26%C3%A9%0D%0A%2E`, with
// the line break sent as CR LF. The body of a POST carries the same characters untouched, even the
// `&`.
TEST_F(Adapters, CustomHtmlEncodesItsValuesOnlyForAGet) {
    const std::string fields = R"("requestParams":{"a":"x y&é\n.","n":2})";
    EXPECT_EQ(ask(load("customHtml", customParams(fields))).target,
              "/page?a=x+y%26%C3%A9%0D%0A%2E&n=2&");
    // The question mark is sent even without any parameters. A PUT gets it as a GET would, while
    // the target of the POST below has none.
    EXPECT_EQ(ask(load("customHtml", customParams(R"("requestType":"PUT")"))).target, "/page?");

    const auto post = ask(load("customHtml", customParams(fields + R"(,"requestType":"POST")")));
    EXPECT_EQ(post.method + ' ' + post.target, "POST /page");
    EXPECT_EQ(post.body, "a=x y&é\n.&n=2&");
    EXPECT_EQ(post.header("content-type"), kForm);
    EXPECT_EQ(post.header("accept"), "text/html");
}

TEST_F(Adapters, InMobiPostsItsForm) {
    const auto live = ask(load("inmobi", R"({"clientKey":"key"})"));
    EXPECT_EQ(live.method + ' ' + live.target, "POST /showad.asm");
    EXPECT_EQ(live.body, "mk-siteid=key&u-id=&mk-carrier=&mk-version=pr-SPEC-ATATA-20090521"
                         "&h-user-agent=inmobi%5Fiossdk%3D3%2E0%2E2+%28iPhone%3B+iPhone+OS+4%2E2%3B"
                         "+HW+iPhone3%2C1%29&d-localization=en_US&d-netType=wifi&mk-ad-slot=9");
    EXPECT_EQ(live.header("content-type"), kForm);
    EXPECT_EQ(live.header("x-mkhoj-siteid"), "key");
    EXPECT_EQ(live.header("x-inmobi-phone-useragent"), kBrowser);
    EXPECT_EQ(live.header("mk-banner-size"), "9");

    // Takes effect with the next boot, hence the restart. An adapter loaded before it must not be
    // used afterwards.
    options.device = engine::DeviceInfo::android();
    restart();
    // In test mode the configured site id replaces the client key, and the request goes to the
    // sandbox address.
    const auto sandbox = ask(load("inmobi", R"({"clientKey":"key","test":true})"));
    EXPECT_EQ(sandbox.target, "/sandbox/showad.asm");
    EXPECT_EQ(sandbox.header("x-mkhoj-siteid"), "testsite");
    EXPECT_EQ(sandbox.header("user-agent"), "InMobi_AndroidSDK=1.1 (Specs)");
    EXPECT_THAT(sandbox.header("x-inmobi-phone-useragent"), HasSubstr("Android 2.2"));
}

TEST_F(Adapters, InneractiveSendsBackTheClientIdOfItsLastAnswer) {
    const std::string path = "/simpleM2M/clientRequestEnhancedHtmlAd";
    auto& adapter = load("inneractive", R"({"clientKey":"key"})");
    // Each pair holds the answer to a request and the id sent with that same request, so an answer
    // shows its effect one row further down. The first request sends 0 and is given `77&w=1`,
    // which the second sends encoded, so that its `&` cannot start a parameter. The 500 leaves the
    // id in place for the third request. The third answer succeeds but names no id, so the fourth
    // request is back at 0.
    const std::pair<Answer, const char*> steps[] = {
        {{.body = R"(<input type="hidden" id="inneractive-cid" value="77&w=1" />)"}, "0"},
        {{.status = 500}, "77%26w%3D1"},
        {{.body = "<p>"}, "77%26w%3D1"},
        {{}, "0"},
    };
    for (const auto& [answer, sentId] : steps) {
        server.on(path, answer);
        const auto request = ask(adapter);
        EXPECT_EQ(request.target, path + "?aid=key&v=Sm2m-2.0.1&cid=" + sentId + "&w=320&h=53");
        EXPECT_EQ(request.header("content-type"), kForm);
    }
}

// The token is part of the path and the encoded browser name is the whole body. With `test` set,
// the configured token is used and none has to be given.
TEST_F(Adapters, MadvertisePostsToItsToken) {
    const auto live = ask(load("madvertise", R"({"clientToken":"token"})"));
    EXPECT_EQ(live.method + ' ' + live.target + ' ' + live.body,
              "POST /site/token ua=" + kEncodedBrowser);
    EXPECT_EQ(live.header("accept"), "text/html");
    EXPECT_EQ(ask(load("madvertise", R"({"test":true})")).target, "/site/testtoken");
}

TEST_F(Adapters, HereweadPostsXmlAndFetchesTheBeaconOfAnEmptyAnswer) {
    library();
    // A copy of the generator, taken after the boot has made its draws and before the adapter
    // makes its own. Drawing from it at the end therefore repeats the number in the adapter's
    // session id. Booting later or copying earlier would put the two out of step.
    engine::Random draws = engine().random();
    const engine::Timestamp start = engine().clock().time();
    auto& adapter = load("herewead", R"({"channelId":"</ChannelID>&","zoneId":7,"test":true})");
    // Sets the time of loading apart from the time of the request. The session id ends in `start`,
    // while `Random` and the name of the beacon's file use `start + 2`.
    runFor(2s);
    server.on("/beacon", {.body = "dot"});
    // An `exists` of 0 means there is no ad, yet its image is still fetched as a beacon and saved
    // to a temporary file.
    server.on("/BannerOpr/GetBanner.aspx",
              {.body = "<imageSource><![CDATA[" + server.url("/beacon") +
                       "]]></imageSource><clickUrl><![CDATA[l]]></clickUrl>"
                       "<exists><![CDATA[0]]></exists>"});
    EXPECT_EQ(ask(adapter).target, "/beacon");
    EXPECT_FALSE(answers.at(0).available);
    EXPECT_EQ(temporaryFile(fmt::format("admediator_tmp_beacon_{}", start + 2)), "dot");

    // The beacon came last, so the request for the ad itself is the first in the log.
    const auto request = server.requests().front();
    EXPECT_EQ(request.header("user-agent"), kBrowser);
    // `]]>` would end a CDATA section early, so it is split over two: the first ends after `]]`
    // and the second begins with `>`. The channel id stands outside CDATA and is escaped with
    // entities instead.
    EXPECT_EQ(request.body,
              fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><Parameters>)"
                          "<CodeVersion>PHP-20100920</CodeVersion><RequestType>TEST</RequestType>"
                          "<ResponseType>XML</ResponseType>"
                          "<ChannelID>&lt;/ChannelID&gt;&amp;</ChannelID><ZoneID>7</ZoneID>"
                          "<UserIP></UserIP><Url>{0}</Url><ReferrerUrl>{0}</ReferrerUrl>"
                          "<SessionID>{1}_{2}</SessionID><UserAgent><![CDATA[{3}]]></UserAgent>"
                          "<Random>{4}</Random><UserID></UserID>"
                          "<Headers><![CDATA[Client-IP= |]]></Headers></Parameters>",
                          "<![CDATA[https://site.example/]]]]><![CDATA[>]]>",
                          draws.between(1, 1000000), start, kBrowser, start + 2));
}

TEST_F(Adapters, AdMobCountsAndTimesItsRequests) {
    options.device = engine::DeviceInfo::iphone();
    auto& adapter = load("admob", R"({"publisherId":"pub"})");
    const auto first = ask(adapter);
    EXPECT_EQ(first.target,
              "/mads/gma?u_audio=1&hl=en&preqs=1&app_name=a.b&u_h=480&cap_bs=1&u_so=p&u_w=320"
              "&ptime=1&js=afma-sdk-i-v5.0.5&slotname=pub&platform=iPhone&submodel=iPhone5%2C1"
              "&u_sd=2&format=320x50_mb&output=html&region=mobile_app&u_tz=-120&ex=1&client_sdk=1"
              "&askip=1&caps=SdkAdmobApiForAds&jsv=3");
    EXPECT_EQ(first.header("user-agent"), kBrowser);

    // The second adapter carries on the counts of the first, because they outlast a single
    // adapter. After one request there and three in the loop, the last one is number 5. `ptime`
    // reads 3000, the milliseconds of the three seconds run since the first request.
    load("admob", R"({"publisherId":"pub","test":true,"appIdentifier":"c.d"})");
    for (int i = 0; i < 3; ++i) {
        runFor(1s);
        ask(adapter);
    }
    // The pattern has to match the whole target. `prl` may be anything from 500 to 600, and the
    // configured test publisher takes the place of `pub`.
    EXPECT_THAT(
        ask(adapter).target,
        MatchesRegex(".*preqs=5&app_name=c.d&.*&ptime=3000&.*&slotname=testpub&.*&askip=0&.*"
                     "&jsv=3&prl=(5[0-9][0-9]|600)&net=wi&adtest=on"));
}

TEST_F(Adapters, AdMobsLinkRuleActsOnceOnWhatAPageReportsTwice) {
    const auto listener =
        load<zel::AdMobAdapter>("admob", R"({"publisherId":"p"})").customWebPopupListener();
    // The address to report the click to is percent-encoded inside the link, and the `&amp;` has
    // to be decoded before `u` can be found.
    const std::string click =
        "gmsg://ads/click?a=1&amp;u=" + engine::percentEncode(server.url("/c?x=1"));
    const std::pair<std::string, bool> links[] = {
        {"file:///page.html", true},
        {"about:blank", true},
        {"http://media.own/frame", true},
        {click, true},
        {click, true},
        {"gmsg://ads/open?u=https%3A%2F%2Fshop.example%2F", true},
        {"https://shop.example/", false},
        {"https://shop.example/", false},
        {"https://ads.own.example/", false},
        {"tel:123", false},
    };
    // Gives the links that open outside a popup to close, which is checked at the end.
    popup().show({.url = server.url("/held")});
    server.on("/held", {.body = "page"});
    for (const auto& [link, loads] : links) {
        EXPECT_EQ(listener({.url = link}), loads) << link;
    }
    settle();
    runFrames();
    EXPECT_FALSE(popup().isShown());
    // Three links lead to the shop but it is opened twice, once for the `gmsg` link and once for
    // the plain link and its repeat. The repeated click likewise reaches the server once.
    EXPECT_THAT(openedUrls, ElementsAre("https://shop.example/", "https://shop.example/",
                                        "https://ads.own.example/", "tel:123"));
    EXPECT_EQ(std::ranges::count(server.requests(), "/c?x=1", &LoopbackServer::Request::target), 1);
}

TEST_F(Adapters, HouseAdsStartByWeightAndThenTakeTurns) {
    library();
    for (int i = 0; i < 300; ++i) {
        // Draws from a copy, so the engine's own generator does not move and the adapter gets the
        // same number next.
        const int draw = engine::Random(engine().random()).between(0, 100);
        auto& adapter = load("houseads", R"([{"image":"a","target":"A","weight":70},
                                             {"image":"b","target":"B","weight":20}])");
        answers.clear();
        std::string order;
        for (int turn = 0; turn < 3; ++turn) {
            // Needs no `settle`, since a house ad is answered within the call.
            adapter.requestAd();
            order += answers.at(turn).imageUrl + answers.at(turn).adUrl;
        }
        // The weights add up to 90. A draw up to 70 starts with a, one from 71 to 90 with b, and
        // the rest, such as 95, falls back to a. After that the two take turns whatever their
        // weights, so a start with b gives b, a, b.
        EXPECT_EQ(order, draw > 70 && draw <= 90 ? "bBaAbB" : "aAbBaA") << draw;
    }
    load("houseads", "[]").requestAd();
    EXPECT_FALSE(answers.back().available);
}

TEST_F(Adapters, TapitNamesTheKindOfAdOnlyInTheRequestForIt) {
    auto& adapter = load<zel::TapitAdapter>("tapit", R"({"zoneId":12})");
    // The parameters go out in alphabetical order, which puts `adtype` in front when there is one.
    const std::string fields = "carrier=unknown&client=iOS-SDK&connection_speed=1&format=json&mode="
                               "&plugin=word-1.0&ua=" +
                               kEncodedBrowser + "&udid=&version=2.0.0&zone=12&";
    adapter.requestAlertAds();
    settle();
    EXPECT_EQ(server.requests().back().target, "/adrequest.php?adtype=10&" + fields);
    // The kind asked for by the alert request must not stick to the adapter, so this one goes out
    // without `adtype`.
    EXPECT_EQ(ask(adapter).target, "/adrequest.php?" + fields);

    options.device = engine::DeviceInfo::android();
    restart();
    // `connection` follows directly on the carrier's value, so Android sends no `client`, and it
    // names an `sdk` instead. In test mode another zone replaces the one given.
    EXPECT_THAT(ask(load("tapit", R"({"zoneId":12,"test":true})")).target,
                MatchesRegex(
                    ".*=unknown&connection.*&mode=test&.*&sdk=android-v1.7.1&.*&udid=&zone=3644&"));
}

// An alert ad counts as available but has no HTML, as it is shown in a dialog. With alert ads
// switched off, the same answer gives neither an ad nor a dialog.
TEST_F(Adapters, TapitShowsAnAlertAdUnlessThatIsSwitchedOff) {
    server.on("/adrequest.php", {.body = R"({"type":"alert","adtitle":"Win","calltoaction":"Go",
                                             "declinestring":"No","clickurl":"https://win.example/"})"});
    engine::Dialogs& dialogs = engine().dialogs();
    ask(load("tapit", R"({"enableAlertAds":false})"));
    EXPECT_FALSE(answers.at(0).available);
    EXPECT_EQ(dialogs.openAlert(), nullptr);

    for (const bool swap : {false, true}) {
        auto& adapter = load("tapit", fmt::format(R"({{"swapButtons":{}}})", swap));
        for (const int button : {1, 2}) {
            ask(adapter);
            EXPECT_TRUE(answers.at(0).available);
            EXPECT_EQ(answers.at(0).htmlContent, "");
            ASSERT_NE(dialogs.openAlert(), nullptr);
            EXPECT_EQ(dialogs.openAlert()->message, "Win");
            // Unswapped, button 1 declines and button 2 is the action; swapped, it is the other
            // way round. For button 2 without the swap, `(2 == 1) == false` is true, so it reads
            // `Go` and opens the address.
            const bool isAction = (button == 1) == swap;
            EXPECT_EQ(dialogs.openAlert()->buttons.at(button - 1), isAction ? "Go" : "No");
            dialogs.answer(button);
            // Empties the list as it is read, so each round counts its own openings.
            EXPECT_THAT(std::exchange(openedUrls, {}), SizeIs(isAction ? 1 : 0));
        }
    }
}

// An interstitial bypasses the usual answer event: the adapter shows it in the popup and reports
// each stage to the callback given with the request.
TEST_F(Adapters, TapitShowsALargeAdItselfAndTellsItsCaller) {
    options.device = engine::DeviceInfo::android();
    options.pixels = {1440, 960};
    auto& adapter = load<zel::TapitAdapter>("tapit", "{}");
    std::vector<std::string> heard;
    const auto request = [&] {
        adapter.requestInterstitialAds(0, 0,
                                       [&](std::string_view word) { heard.emplace_back(word); });
        settle();
    };
    server.on("/adrequest.php", {.body = R"({"error":"No fill"})"});
    request();
    // Gets the same refusal, but the callback stays silent, because it belongs to the interstitial
    // request alone.
    ask(adapter);
    EXPECT_THAT(heard, ElementsAre("notavailable"));

    // The width is a number and the height a string, and both have to be understood.
    server.on(
        "/adrequest.php",
        {.body = fmt::format(R"({{"type":"banner","adWidth":320,"adHeight":"250","html":"{}"}})",
                             linkPage("https://big.example/"))});
    answers.clear();
    request();
    EXPECT_THAT(server.requests().back().target, HasSubstr("adtype=2&"));
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(popup().url(), HasSubstr("/webview_tapit.html?"));
    // Compared as text with one decimal, which keeps tiny floating-point differences in the scaled
    // box from mattering.
    const engine::Bounds box = popup().bounds();
    EXPECT_EQ(
        fmt::format("{:.1f} {:.1f} {:.1f} {:.1f}", box.left, box.top, box.width(), box.height()),
        "52.8 40.7 214.3 168.7");

    // One tap on the link page tells the caller, opens the address outside and closes the popup.
    tap(box.center());
    runFrames();
    EXPECT_THAT(heard, ElementsAre("notavailable", "displaying", "adclicked"));
    EXPECT_THAT(openedUrls, ElementsAre("https://big.example/"));
    EXPECT_FALSE(popup().isShown());

    // Requests the ad again, this time to have it closed by the caller instead of by a tap.
    request();
    adapter.closeInterstitialAds();
    EXPECT_FALSE(popup().isShown());
}

} // namespace
} // namespace test
