/*
 * Runs the library against faked or local device services and checks what reaches them: reports,
 * rating prompts, the registration, reminders, push tokens and links, and the probe for a
 * connection. The tests set options and config before library() or restart(), since a start is
 * what reads them; restart() also shows what was stored. Answers are given by hand, with a fake's
 * callback or a dialog button, and settle() lets HTTP requests finish before their outcome is
 * compared.
 */
#include "engine/core/EventChannel.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/device/Push.hpp"
#include "engine/display/Group.hpp"
#include "support/FakeGameNetwork.hpp"
#include "support/LibraryTest.hpp"
#include "support/LoopbackServer.hpp"
#include "zellibrary/online/ZelInternet.hpp"
#include "zellibrary/storage/ZelDB.hpp"
#include "zellibrary/ui/ZelWebPopup.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zel {
namespace {

using std::chrono::days;
using test::LoopbackServer;
using test::throwsError;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class GameNetworkTest : public test::LibraryTest {
protected:
    GameNetworkTest() {
        options.device = engine::DeviceInfo::iphone();
        options.gameNetwork = service;
        // The entries differ in the ids they have: "local" has none and "other" one that the
        // iPhone's service cannot use, so they tell what is only kept from what is also sent. The
        // quote in "o'clock" would end an SQL string early if the name were pasted into a
        // statement.
        config.configZelGameNetwork = {
            .achievements = {{"o'clock", {.name = "On time", .gamecenterID = "gc.clock"}},
                             {"local", {.name = "Local"}}},
            .leaderboards = {{"all", {.gamecenterID = "gc.all"}}, {"other", {.openfeintID = "7"}}}};
    }

    ZelGameNetwork& network() { return library().gameNetwork(); }

    std::shared_ptr<test::FakeGameNetwork> service = std::make_shared<test::FakeGameNetwork>();
};

TEST_F(GameNetworkTest, AReportIsSentAgainAtEachStartUntilTheServiceConfirmsIt) {
    library();
    EXPECT_FALSE(service->finishStart) << "the boot must not log the player in";
    int answers = 0;
    EXPECT_EQ(network().isAchievUnlocked("o'clock"), false);
    for (const char* id : {"o'clock", "local", "unknown"}) {
        network().unlockAchievement(id, [&] { ++answers; });
    }
    ASSERT_THAT(service->reports, SizeIs(1));
    EXPECT_THAT(service->reports[0].achievement, FieldsAre("gc.clock", 100, true));
    // A refused report stays unconfirmed, which is why the next start has one to send again.
    service->reports[0].answer(false);
    EXPECT_EQ(answers, 1);

    restart();
    EXPECT_EQ(network().isAchievUnlocked("local"), true);
    EXPECT_EQ(network().isAchievUnlocked("unknown"), std::nullopt);
    // Without a login nothing goes out; the successful one then sends the pending report.
    service->finishStart(false);
    ASSERT_THAT(service->reports, SizeIs(1));
    service->finishStart(true);
    ASSERT_THAT(service->reports, SizeIs(2));
    service->reports[1].answer(true);

    restart();
    network().unlockAchievement("o'clock");
    service->finishStart(true);
    EXPECT_THAT(service->reports, SizeIs(2));
}

TEST_F(GameNetworkTest, OnlyBoardsThatTheNetworkKnowsGetScoresAndScreensOfTheirOwn) {
    for (const char* board : {"all", "other"}) {
        network().postHighScore(board, 120);
        network().showLeaderboard(board);
    }
    network().showAchievements();
    EXPECT_THAT(service->scores, ElementsAre(Pair("gc.all", 120)));
    // "other" has no id for this service, so its score is dropped and its screen is the general
    // one, with no board named.
    EXPECT_THAT(service->boardsShown,
                ElementsAre(engine::GameNetwork::Leaderboard{"gc.all",
                                                             engine::GameNetwork::TimeScope::Week},
                            std::nullopt));
    EXPECT_EQ(service->achievementsShown, 1);
    EXPECT_THAT([&] { network().postHighScore("none", 1); },
                throwsError("ERROR : ZelGameNetwork : postHighScore - No leaderboard was found "
                            "with boardID none"));
}

TEST_F(GameNetworkTest, OtherPhonesOnlyRecordAndADeviceWithoutTheServiceDoesNothing) {
    options.device = engine::DeviceInfo::android();
    network().unlockAchievement("o'clock");
    network().postHighScore("all", 1);
    EXPECT_EQ(network().isAchievUnlocked("o'clock"), true);
    EXPECT_FALSE(service->finishStart);
    EXPECT_THAT(service->reports, IsEmpty());
    EXPECT_THAT(service->scores, IsEmpty());

    options.gameNetwork = nullptr;
    restart();
    network().unlockAchievement("local");
    network().postHighScore("none", 1);
    network().showLeaderboard("all");
    network().showAchievements();
    EXPECT_EQ(network().isAchievUnlocked("o'clock"), std::nullopt);
    // The one row still locked is "local": without a service, unlocking it left no trace in the
    // table.
    EXPECT_THAT(library().db().query("SELECT id FROM achievements WHERE unlocked = 0"), SizeIs(1));
}

class RatingTest : public test::LibraryTest {
protected:
    static constexpr int kBackKey = 0;
    static constexpr int kLater = 1;
    static constexpr int kRate = 2;

    RatingTest() {
        config.configZelRating = {.androidURL = "market://app", .iOSURL = "https://store/app"};
    }

    ZelRating& rating() { return library().rating(); }

    void resume() {
        // The library has to be up before it can be suspended, so the first call counts two uses,
        // the start and the resume.
        library();
        engine().suspend();
        engine().resume();
    }

    /// Whether there was an alert to answer.
    bool answer(int button) {
        library();
        const bool isOpen = engine().dialogs().openAlert() != nullptr;
        if (isOpen && button == kBackKey) {
            pressBack();
        } else {
            engine().dialogs().answer(button);
        }
        return isOpen;
    }
};

TEST_F(RatingTest, UsesPromptAgainAfterAPostponementAndNeverAfterRatingUntilAReset) {
    config.configZelRating->usesToPrompt = 3;
    std::vector<int> prompted;
    // The first resume() is already use 2. Postponing at 3 starts the count afresh, so the next
    // prompt comes at 3 + 3 = 6, and after rating there uses 7 to 10 bring none.
    for (int use = 2; use <= 10; ++use) {
        resume();
        if (answer(use < 6 ? kLater : kRate)) {
            prompted.push_back(use);
        }
    }
    EXPECT_THAT(prompted, ElementsAre(3, 6));
    EXPECT_THAT(openedUrls, ElementsAre("market://app"));

    restart();
    rating().displayRateAlert("show");
    EXPECT_FALSE(answer(kLater));

    // Once stored, the count goes on from one start to the next.
    rating().reset();
    for (const bool prompts : {false, false, true}) {
        restart();
        EXPECT_EQ(answer(kLater), prompts);
    }
}

TEST_F(RatingTest, BeforeRatingNothingIsStored) {
    config.configZelRating->usesToPrompt = 2;
    for (int start = 0; start < 2; ++start) {
        EXPECT_FALSE(answer(kLater));
        // Were the first use stored, the second start would be use 2 and would prompt.
        restart();
    }
}

TEST_F(RatingTest, ACustomEventPromptsAtItsValuesAndOnlyPostponingStartsItAfresh) {
    config.configZelRating->customEvents = {{"win", {1, 3}}};
    // Postponing at count 1 puts it back to 0, so the next event is 1 again. The back key leaves
    // it at 1, so the events after that are 2, which is silent, and 3, which prompts.
    EXPECT_EQ(rating().logEvent("win"), "win");
    EXPECT_TRUE(answer(kLater));
    EXPECT_EQ(rating().logEvent("win"), "win");
    EXPECT_TRUE(answer(kBackKey));
    EXPECT_EQ(rating().logEvent("win"), std::nullopt);
    EXPECT_EQ(rating().logEvent("win"), "win");
    EXPECT_EQ(rating().logEvent("win", 7), std::nullopt);
}

TEST_F(RatingTest, TheDueDateRollsOverTheMonthsEndAndIsRenewedByPostponing) {
    config.configZelRating->daysToPrompt = 3;
    options.launchTime = engine::fromLocalDate({.year = 2026, .month = 1, .day = 30});
    library();
    for (int round = 0; round < 2; ++round) {
        // From 30 January three days lead to 2 February. One second before that nothing is due,
        // and the postponement then sets the next date another three days on, to 5 February.
        engine().clock().shiftCalendar(days(3) - 1s);
        EXPECT_EQ(rating().logEvent("any"), std::nullopt);
        engine().clock().shiftCalendar(1s);
        EXPECT_EQ(rating().logEvent("any"), "kEventDays");
        EXPECT_TRUE(answer(kLater));
    }
}

TEST_F(RatingTest, ADamagedStatusIsPassedOverPieceByPiece) {
    // A rated flag that is text, a count that is an object and a date with an extreme year and no
    // day are passed over one by one. The start then counts from nothing to 1, while the unknown
    // key stays as it was.
    library().settings().write("kZelRatingStatus", R"({"kApplicationRated": "yes", "kept": [1],
        "kEventUses": {}, "kEventDays": {"year": -2147483648, "month": 1}})"_json);
    restart();
    EXPECT_FALSE(answer(kLater));
    const engine::Json& status = library().settings().read("kZelRatingStatus");
    EXPECT_EQ(status["kEventUses"], 1);
    EXPECT_EQ(status["kept"], "[1]"_json);
}

using BootTest = test::LibraryTest;

TEST_F(BootTest, StopsWithoutTheTablesOfRatingAndRegistration) {
    const auto boot = [this] { ZelLibrary(engine(), config); };
    config.configZelSettingsFile = engine::Json::object();
    config.configZelRegister.reset();
    EXPECT_THAT(boot,
                throwsError("ERROR : ZelRegister : getRegisterURL - configZelRegister not found!"));
    // The registration table is missing as well by now, so this error shows that the rating table
    // is looked for first.
    config.configZelRating.reset();
    EXPECT_THAT(boot, throwsError("ERROR : configZelRating - configZelRating not found!"));
}

TEST_F(BootTest, RegistrationIsTriedAtEachStartUntilItSucceeds) {
    LoopbackServer server;
    // One whole run: kill() ends it, so the next call is a new start with the configuration as it
    // is then.
    const auto start = [this] {
        library();
        engine().http().settle();
        kill();
        return takeConsole();
    };
    config.configZelSettingsFile = engine::Json::object();
    config.configZelRegister = {.url = {.iOS = server.url("/ios")}};
    EXPECT_THAT(start(), HasSubstr("WARNING : ZelRegister : register - no url found!"));

    // The empty address stands for a host that nobody set: nothing is sent, and nothing failed.
    config.configZelRegister->url.android = "";
    config.configZelRegister->hostSetting = "hosts.links";
    EXPECT_EQ(start(), "WARNING : ZelRegister : register - not registered, since the deployment "
                       "value hosts.links is not set\n");

    config.configZelRegister->url.android = server.url("/android");
    EXPECT_EQ(start(),
              "ERROR : ZelRegister : registerListener - Register network request error!\n");
    server.on("/android", {});
    EXPECT_EQ(start(), "");
    start();
    // The failed request and the one that succeeded; the last start sends none.
    EXPECT_THAT(server.requests(), SizeIs(2));
}

class LocalNotificationsTest : public test::LibraryTest {
protected:
    // Makes a new object at each call over the same reminders and settings, so what a temporary
    // does outlives it and is seen by the next.
    ZelLocalNotifications create() {
        return {engine().localNotifications(),
                engine().clock(),
                library().settings(),
                {{"hello", {.alert = "Hello"}}}};
    }

    std::vector<std::chrono::seconds> delays() {
        std::vector<std::chrono::seconds> all;
        for (const auto& reminder : engine().localNotifications().scheduled()) {
            all.push_back(reminder.delay);
        }
        return all;
    }
};

TEST_F(LocalNotificationsTest, SchedulesByTitleWithRepeatsOrAtADate) {
    auto notifications = create();
    notifications.registerNotification("hello", 60s, {.count = 2, .interval = 30s});
    notifications.registerNotification("hello", 10s, {.count = 2});
    notifications.registerNotification("hello", 20s, {.count = 1, .interval = 0s});
    engine::DateTime date = notifications.getUTCDate();
    ++date.hour;
    notifications.registerUTC("hello", date);
    // The count is of repeats after the first: 60s with two at 30s gives 60, 90 and 120. A count
    // without an interval repeats nothing, whereas an interval of zero is kept and gives 20 twice.
    EXPECT_THAT(delays(), ElementsAre(60s, 90s, 120s, 10s, 20s, 20s, 1h));
    EXPECT_THAT([&] { notifications.registerNotification("bye", 1s); },
                throwsError("ERROR : ZelLocalNotifications : getOptionsOfNotif - Local "
                            "Notification not found for title 'bye'!"));
}

TEST_F(LocalNotificationsTest, TheSwitchCancelsOutlastsAStartAndBindsOnlyThoseWhoAsk) {
    create().registerIfEnabled("hello", 10s);
    EXPECT_THAT(delays(), ElementsAre(10s));
    create().setEnableLocalNotifications(false);
    restart();

    auto notifications = create();
    notifications.registerIfEnabled("hello", 20s);
    notifications.registerNotification("hello", 30s);
    // Switching off what is already off cancels nothing, so the 30s reminder survives until force
    // is given.
    notifications.setEnableLocalNotifications(false);
    EXPECT_THAT(delays(), ElementsAre(30s));
    notifications.setEnableLocalNotifications(false, /*force=*/true);
    EXPECT_THAT(delays(), IsEmpty());
}

using PushTest = test::LibraryTest;

TEST_F(PushTest, ATokenIsRegisteredOverTlsWithTheCredentialsAndNeverInTheClear) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    LoopbackServer plain;
    options.http.caFile = server.caFile();
    // The plain address goes first and gets no request at all. Each origin has a start of its own,
    // because the configuration is read there.
    for (const std::string& origin : {plain.url(), server.url()}) {
        config.configZelPush = {.serviceOrigin = origin, .appKey = "key", .appSecret = "secret"};
        library();
        engine().events().dispatch(engine::PushTokenEvent{"ab/../c"});
        engine().http().settle();
        kill();
    }

    EXPECT_THAT(plain.requests(), IsEmpty());
    ASSERT_THAT(server.requests(), SizeIs(1));
    const auto request = server.requests().front();
    // The slashes are escaped, so a token with dots in it stays one path segment and cannot lead
    // to another address.
    EXPECT_EQ(request.method + ' ' + request.target, "PUT /api/device_tokens/ab%2F..%2Fc");
    EXPECT_EQ(request.header("authorization"), "Basic a2V5OnNlY3JldA==");
}

TEST_F(PushTest, ALinkIsOpenedOnViewOrAtOnceWhenThePushWokeTheApplication) {
    library();
    engine().events().dispatch(engine::PushMessageEvent{"http://closed"});
    engine().events().dispatch(engine::PushMessageEvent{"http://viewed"});
    // False marks a message that woke the application: its link opens at once, ahead of the
    // alerts, which wait one behind the other to be answered.
    engine().events().dispatch(engine::PushMessageEvent{"http://woke", false});
    EXPECT_THAT(*engine().dialogs().openAlert(),
                FieldsAre("Push Alert", "http://closed", ElementsAre("Close", "View"), testing::_));
    engine().dialogs().answer(1);
    engine().dialogs().answer(2);
    EXPECT_THAT(openedUrls, ElementsAre("http://woke", "http://viewed"));
}

TEST(PushLinkTest, AnAddressComesBeforeAPhrase) {
    const PushLinkRule rule{.linkBaseURL = "http://s/"};
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"New! TRy Zeduva Zid\ttoday. Free.", "http://s/try-zeduva-zid-today"},
        {"Try this: http:// or http://a/b?c now", "http://a/b?c"},
        {"https://a, or try it", "http://s/try-it"},
        {"The country club is open", std::nullopt},
        {"\xff\xfe", std::nullopt},
    };
    for (const auto& [text, link] : cases) {
        EXPECT_EQ(linkOfPush(text, rule), link) << text;
    }
    EXPECT_TRUE(linkOfPush("try " + std::string(1'000'000, 'a'), rule));
    EXPECT_EQ(linkOfPush("try it", {}), std::nullopt);
    EXPECT_EQ(linkOfPush("Get #Big Deal!", {"http://s/", "#([\\w ]+)"}), "http://s/big-deal");
}

class InternetTest : public test::LibraryTest {
protected:
    ZelInternet create(const ZelInternet::Options& probe) {
        return {engine().http(), library().webPopup(), probe};
    }
};

TEST_F(InternetTest, ActionsWaitForTheProbeAndThenRunNewestFirst) {
    LoopbackServer server;
    for (const bool isReachable : {true, false}) {
        // No page is served there, yet the probe succeeds while the server runs: an answer without
        // the page will do.
        ZelInternet internet = create({.probeUrl = server.url("/no-such-page")});
        std::string ran;
        const auto execute = [&](char yes, char no) {
            // The letters are copied because the actions may run after execute has returned; ran
            // lives on until the round ends.
            return internet.executeIfInternet([&, yes] { ran += yes; }, [&, no] { ran += no; });
        };
        EXPECT_EQ(execute('A', 'a'), std::nullopt);
        execute('B', 'b');
        engine().http().settle();
        EXPECT_EQ(execute('C', 'c'), isReachable);
        // A and B waited and run in reverse, so BA; C comes after the probe and runs at once.
        EXPECT_EQ(ran, isReachable ? "BAC" : "bac");
        server.stop();
    }
}

TEST_F(InternetTest, OnASimulatorARectangleStandsInForThePopup) {
    for (const bool simulator : {true, false}) {
        // Nothing is called on it: building it is what tells the popup whether to use the
        // rectangle. A second show() replaces that rectangle, so the stage has one child and not
        // two.
        const ZelInternet internet = create({.simulator = simulator});
        library().webPopup().show({.bounds = {0, 0, 10, 10}});
        library().webPopup().show({.bounds = {10, 20, 110, 70}});
        EXPECT_EQ(engine().webPopup().isShown(), !simulator);
        EXPECT_EQ(stage().numChildren(), simulator ? 1 : 0);
        library().webPopup().cancel();
        EXPECT_FALSE(engine().webPopup().isShown());
        EXPECT_EQ(stage().numChildren(), 0);
    }
}

} // namespace
} // namespace zel
