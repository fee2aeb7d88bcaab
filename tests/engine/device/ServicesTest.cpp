/*
 * Checks the device services through the running engine: opening URLs, the analytics journal,
 * local notifications and the social network. Results are read back from files, from what the
 * fixture recorded, or from the requests a loopback server received. `options` is read when the
 * engine starts, so a changed launch time or deployment takes effect with restartEngine(), which
 * plays the part of a new process. Social events gather in a vector that answer() empties, so one
 * answer() has to follow each operation.
 */
#include "engine/core/Files.hpp"
#include "engine/device/Analytics.hpp"
#include "engine/device/LocalNotifications.hpp"
#include "engine/device/SocialNetwork.hpp"
#include "support/EngineTest.hpp"
#include "support/LoopbackServer.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyKnownSchemesReachTheSystem) {
    const std::vector<std::string> allowed{"http://a.test/$(x)", "HTTPS://a.test",
                                           "mailto:a@b.test",    "tel:1",
                                           "market://a",         "itms-apps://a"};
    for (const std::string& url : allowed) {
        EXPECT_TRUE(engine().device().openUrl(url)) << url;
    }
    // A bare "http" lacks its colon, "httpx" merely begins like an allowed scheme, and the last
    // URL must fail for its line feed alone, as its scheme is allowed.
    for (const char* url : {"", "http", "file:///etc/passwd", "javascript:http:", "--help",
                            "httpx://a.test", " http://a.test", "http://a.test/\nb"}) {
        EXPECT_FALSE(engine().device().openUrl(url)) << url;
    }
    EXPECT_THAT(openedUrls, ElementsAreArray(allowed));
}

TEST_F(DeviceTest, AnalyticsKeepTheLatestEventsWithinBoundsAndNeverTheKey) {
    Analytics& analytics = engine().analytics();
    analytics.logEvent("too early");
    analytics.start("secret-key");
    analytics.logEvent("first");
    EXPECT_THAT(analytics.takeJournal(), ElementsAre("first"));
    EXPECT_EQ(readFile(options.directories.temporary / "analytics.log"), "first\n");

    // The names come to about 520,000 bytes, some eight times the 64 KiB allowed below, so old
    // events have to give way while the newest stays last.
    for (int i = 1; i <= 5000; ++i) {
        analytics.logEvent(std::string(100, 'x') + std::to_string(i));
    }
    const auto journal = analytics.takeJournal();
    EXPECT_LT(journal.size(), 5000U);
    EXPECT_THAT(journal.back(), testing::EndsWith("5000"));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(options.directories.temporary)) {
        bytes += file.file_size();
    }
    EXPECT_LE(bytes, 64U << 10);
}

class LocalNotificationsTest : public EngineTest {
protected:
    LocalNotifications& notifications() { return engine().localNotifications(); }

    std::vector<std::pair<std::string, std::chrono::seconds>> scheduled() {
        std::vector<std::pair<std::string, std::chrono::seconds>> all;
        for (const auto& reminder : notifications().scheduled()) {
            all.emplace_back(reminder.notification.alert, reminder.delay);
        }
        return all;
    }
};

TEST_F(LocalNotificationsTest, RemindersOutliveTheProcessAndSetTheBadgeWhenDue) {
    notifications().schedule(48h, {.alert = "late", .badge = 3});
    notifications().schedule(toUtcDate(*options.launchTime + 7200), {.alert = "dated", .badge = 2});
    notifications().schedule(1h, {.alert = "soon", .badge = 1});
    runFrames();
    EXPECT_TRUE(std::filesystem::exists(documentPath("notifications.json"))) << "before any exit";

    restartEngine();
    EXPECT_THAT(scheduled(), ElementsAre(Pair("late", 48h), Pair("dated", 2h), Pair("soon", 1h)));
    EXPECT_EQ(notifications().badge(), 0);

    *options.launchTime += 7200;
    // Two hours on, "soon" is past and "dated" is due to the second. The badge becomes 2, that of
    // the later reminder and not the sum 3, while "late" still reports the 48h it was given, not
    // the time left.
    restartEngine();
    EXPECT_THAT(scheduled(), ElementsAre(Pair("late", 48h)));
    EXPECT_EQ(notifications().badge(), 2);

    // Brings "late" past its due time while the engine runs; after the reset and cancelAll(),
    // neither its badge of 3 nor a reminder may return with the restart.
    engine().clock().shiftCalendar(48h);
    notifications().setBadge(0);
    notifications().schedule(1h, {.alert = "cancelled"});
    notifications().cancelAll();
    restartEngine();
    EXPECT_THAT(scheduled(), IsEmpty());
    EXPECT_EQ(notifications().badge(), 0);
}

TEST_F(LocalNotificationsTest, OnlyTheSoonestAreKept) {
    // The farthest reminders are scheduled first, so nearer ones have to push them out. With 64h
    // left in front, the 36 from 65h to 100h are gone.
    for (auto delay = 100h; delay > 0h; --delay) {
        notifications().schedule(delay, {});
    }
    EXPECT_EQ(scheduled().size(), LocalNotifications::kMaxScheduled);
    EXPECT_EQ(scheduled().front().second, 64h);
}

TEST_F(LocalNotificationsTest, ADamagedFileGivesWhatCanBeRead) {
    ASSERT_TRUE(replaceFile(documentPath("notifications.json"), R"({"badge": "x", "scheduled":
        [7, {"due": 1e300, "seconds": 1}, {"due": 9999999999, "seconds": 5, "alert": "kept"}]})"));
    EXPECT_THAT(scheduled(), ElementsAre(Pair("kept", 5s)));

    restartEngine();
    // Written after the restart and still expected to count: the service reads its file at first
    // use, otherwise "kept" would be listed again.
    ASSERT_TRUE(replaceFile(documentPath("notifications.json"), "{\"badge"));
    EXPECT_THAT(scheduled(), IsEmpty());
}

class SocialNetworkTest : public EngineTest {
protected:
    using Type = SocialEvent::Type;

    // Members are initialised before this body runs, so the server can already give its URL and
    // certificate file.
    SocialNetworkTest() {
        options.http.caFile = server.caFile();
        options.deployment =
            Deployment({{"hosts.graph", server.url()}, {"social.accessToken", "t0ken"}});
    }

    SocialNetwork& social() { return engine().socialNetwork(); }

    void login() {
        social().login("app", [this](const SocialEvent& event) { events_.push_back(event); }, {});
    }

    /// The one event that answers the last operation.
    SocialEvent answer() {
        EXPECT_THAT(events_, IsEmpty()) << "never from inside the call";
        engine().http().settle();
        runFrames(2);
        EXPECT_EQ(events_.size(), 1U);
        // Leaves the vector empty for the next operation. at(0) throws when no event came, whereas
        // the check above merely records a failure and goes on.
        return std::exchange(events_, {}).at(0);
    }

    LoopbackServer server{LoopbackServer::Scheme::Https};

private:
    std::vector<SocialEvent> events_;
};

TEST_F(SocialNetworkTest, WithoutHostOrTokenEveryLoginSaysThatSharingIsNotSetUp) {
    for (const Deployment::Values& values : {Deployment::Values{},
                                             {{"hosts.graph", server.url()}},
                                             {{"social.accessToken", "t0ken"}}}) {
        options.deployment = Deployment(values);
        restartEngine();
        for (int attempt = 0; attempt < 2; ++attempt) {
            login();
            EXPECT_THAT(answer(), FieldsAre(Type::Error, "Sharing is not set up."));
        }
        social().request("me", HttpMethod::Get, {});
        EXPECT_EQ(answer().type, Type::Error);
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SocialNetworkTest, RequestsCarryTheTokenAndTheirEncodedParametersUntilLogout) {
    server.on("/me/feed", {.body = R"({"id":"1"})"});
    login();
    EXPECT_EQ(answer().type, Type::LoggedIn);
    // The body lists parameters by key, so "link" comes out before "name", and the space, "&" and
    // "=" inside the values become %20, %26 and %3D.
    social().request("me/feed", HttpMethod::Post, {{"name", "Nubo & me"}, {"link", "a=b"}});
    EXPECT_THAT(answer(), FieldsAre(Type::GraphAnswer, R"({"id":"1"})"));
    social().request("me/feed?fields=name", HttpMethod::Get, {{"limit", "5"}});
    EXPECT_EQ(answer().type, Type::GraphAnswer);
    social().showDialog("stream.publish", {});
    EXPECT_EQ(answer().type, Type::Error);
    social().logout();
    EXPECT_EQ(answer().type, Type::LoggedOut);
    social().request("me/feed", HttpMethod::Get, {});
    EXPECT_EQ(answer().type, Type::Error);

    const auto requests = server.requests();
    // Neither the dialog nor the request after logout may reach the server, which leaves two. The
    // indexing below relies on this count, hence ASSERT.
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].header("authorization"), "Bearer t0ken");
    EXPECT_EQ(requests[0].body, "link=a%3Db&name=Nubo%20%26%20me");
    EXPECT_EQ(requests[1].target, "/me/feed?fields=name&limit=5");
}

TEST_F(SocialNetworkTest, AFailedRequestIsAnErrorThatNeverShowsTheToken) {
    login();
    answer();
    // The server's own message is passed on if it can be read, but gives way to the text with the
    // status when it contains the token or the body is not JSON.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"error": {"message": "Too many posts"}})", "Too many posts"},
        {R"({"error": {"message": "Bad token t0ken"}})", "The request was refused (status 400)."},
        {"<html>", "The request was refused (status 400)."},
    };
    for (const auto& [body, text] : cases) {
        server.on("/me", {.status = 400, .body = body});
        social().request("me", HttpMethod::Get, {});
        EXPECT_THAT(answer(), FieldsAre(Type::Error, text));
    }
    server.stop();
    social().request("me", HttpMethod::Get, {});
    EXPECT_THAT(answer(), FieldsAre(Type::Error, Not(IsEmpty())));
}

} // namespace
} // namespace test
