/*
 * Checks the sharing on the social network in two ways: GraphTest logs in without a plug-in and
 * lets real HTTPS requests go to a local server, while LoginTest puts in a scripted plug-in and
 * answers its calls by hand. Wall posts, lists and the like queue behind a login and go out one at
 * a time. settle() or answer() drives them on, and then the tests compare the requests sent, the
 * alerts opened and the results given to callbacks.
 */
#include "engine/device/Dialogs.hpp"
#include "engine/device/SocialNetwork.hpp"
#include "support/LibraryTest.hpp"
#include "support/LoopbackServer.hpp"
#include "zellibrary/online/ZelFB.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zel {
namespace {

using engine::Json;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Event = engine::SocialEvent::Type;

constexpr const char* kPosted = "Share on Facebook: Message posted!";

class SocialTest : public test::LibraryTest {
protected:
    ZelFB& social() {
        // Built at the first call, so a test can still change configZelFB up to then.
        if (!social_) {
            social_.emplace(engine().socialNetwork(), engine().http(), engine().dialogs(),
                            engine().console(), library().settings(), config.configZelFB);
        }
        return *social_;
    }

    void relaunch() {
        // Goes first, as it was built from parts of the engine and library that the restart
        // replaces.
        social_.reset();
        restart();
    }

    /// Closes every alert, and gives each as "title: message".
    std::vector<std::string> takeAlerts() {
        std::vector<std::string> alerts;
        while (const engine::Alert* alert = engine().dialogs().openAlert()) {
            alerts.push_back(alert->title + ": " + alert->message);
            engine().dialogs().answer(1);
        }
        return alerts;
    }

    ZelFB::Callback keepResult() {
        return [this](const Json& result) { results.push_back(result); };
    }

    std::vector<Json> results;

private:
    std::optional<ZelFB> social_;
};

class GraphTest : public SocialTest {
protected:
    GraphTest() {
        options.http.caFile = server.caFile();
        // Gives the login a token without asking a player. The same word turns up in an error
        // message further down, to see that it is not shown.
        options.deployment =
            engine::Deployment({{"hosts.graph", server.url()}, {"social.accessToken", "t0ken"}});
        config.configZelFB = {.appToken = "app|secret", .graphOrigin = server.url()};
    }

    /// A login takes a frame; all that follows it is HTTP.
    void settle() {
        runFrames();
        engine().http().settle();
    }

    std::vector<std::string> asked() const {
        std::vector<std::string> lines;
        for (const auto& request : server.requests()) {
            lines.push_back(request.method + ' ' + request.target);
        }
        return lines;
    }

    void servePage(const std::string& path, const Json& data, const std::string& next) {
        server.on(path, {.body = Json{{"data", data}, {"paging", {{"next", next}}}}.dump()});
    }

    LoopbackServer server{LoopbackServer::Scheme::Https};
};

TEST_F(GraphTest, RequestsWaitForTheLoginAndGoOutOnceEachInOrder) {
    server.on("/me/feed", {.body = R"({"id": "1"})"});
    server.on("/ann/feed", {.body = R"({"id": "2"})"});
    server.on("/platform", {.body = "{}"});
    server.on("/77/likes", {.body = "true"});
    EXPECT_FALSE(social().didLogin());

    social().postToWall({{"name", "first & best"}});
    social().postPhotoToWall({{"name", "second"}}, keepResult(), "ann");
    social().getPlatformInfo();
    social().likeObject("77", keepResult());
    settle();

    EXPECT_THAT(asked(),
                ElementsAre("POST /me/feed", "POST /ann/feed", "GET /platform", "POST /77/likes"));
    // An unescaped & would split the name into two fields.
    EXPECT_EQ(server.requests().front().body, "name=first%20%26%20best");
    // Only the wall post announces itself; the photo has a callback and tells that instead.
    EXPECT_THAT(takeAlerts(), ElementsAre(kPosted));
    // The bare true that answers the like is no object, so its callback gets an empty list.
    EXPECT_EQ(Json(results), R"([{"id": "2"}, []])"_json);
    relaunch();
    EXPECT_TRUE(social().didLogin());
}

TEST_F(GraphTest, APostThatFailsSaysSoAndHoldsNothingUp) {
    server.on("/ann/feed", {.body = "{}"});
    // The server's own message is shown only if it is text and does not contain the access token;
    // otherwise the alert keeps to a general wording. The second post in each round shows that the
    // queue goes on after a failure.
    const std::pair<LoopbackServer::Answer, std::string> cases[] = {
        {{.body = R"({"error": {"message": "Too many."}})"}, "Too many."},
        {{.body = R"({"error": {"message": 5}})"}, "The request was refused."},
        {{.body = R"({"error": {"message": "t0ken?"}})"}, "The request was refused (status 200)."},
        {{.body = "<html>"}, "The answer could not be read."},
        {{.status = 500}, "The request was refused (status 500)."},
    };
    for (const auto& [answer, message] : cases) {
        server.on("/me/feed", answer);
        social().postToWall({});
        social().postToWall({}, {}, "ann");
        settle();
        EXPECT_THAT(takeAlerts(), ElementsAre("FB-Error: " + message, kPosted));
    }
}

TEST_F(GraphTest, AListIsCollectedOverItsPagesAndFiltered) {
    // Three pages are chained by next, and the last has none. The 7 is no object and is left out;
    // of the rest only a and d have installed set to true, which gives abcd unfiltered and ad for
    // the friends with the app.
    servePage("/me/friends", R"([{"name": "a", "installed": true}, {"name": "b"}])"_json,
              server.url("/page2?after=b"));
    servePage("/page2", R"([7, {"name": "c", "installed": false}])"_json, server.url("/page3"));
    server.on("/page3", {.body = R"({"data": [{"name": "d", "installed": true}]})"});
    std::vector<std::string> names;
    const auto keepNames = [&](const Json& friends) {
        names.emplace_back();
        for (const Json& entry : friends) {
            names.back() += entry["name"].get<std::string>();
        }
    };

    social().getUserFriends(keepNames);
    social().getUserFriendsWithApp(keepNames);
    settle();

    EXPECT_THAT(names, ElementsAre("abcd", "ad"));
    EXPECT_THAT(asked(), ElementsAre("GET /me/friends", "GET /page2?after=b", "GET /page3",
                                     "GET /me/friends?fields=name,installed", "GET /page2?after=b",
                                     "GET /page3"));
}

TEST_F(GraphTest, PagingEndsWithWhatItHasAtAForeignCircularOrBrokenPage) {
    server.on("/broken", {.body = "not json"});
    server.on("/odd", {.body = R"({"data": {"name": "x"}, "paging": 3})"});
    // Served on the local host so that a client which followed only the path of a foreign address
    // would be caught collecting x.
    servePage("/more", R"([{"name": "x"}])"_json, "");
    // In the second address the server's origin stands before an @ and is thus only user
    // information; the host is elsewhere.invalid, which a comparison of prefixes would miss. The
    // third is the first page again, and the last has an object for its data and a number for its
    // paging.
    for (const std::string& next :
         {std::string("https://elsewhere.invalid/more"), server.url("@elsewhere.invalid/more"),
          server.url("/me/friends"), server.url("/broken"), server.url("/odd")}) {
        servePage("/me/friends", R"([{"name": "a"}])"_json, next);
        social().getUserFriends(keepResult());
        settle();
        EXPECT_EQ(Json(std::exchange(results, {})), R"([[{"name": "a"}]])"_json) << next;
    }
}

TEST_F(GraphTest, AListThatNeverEndsEndsWithItsFirstPagesAndHoldsNothingUp) {
    std::atomic<int> served = 0;
    server.handle("/me/friends", [&](const LoopbackServer::Request& /*request*/) {
        const int page = ++served;
        // Past twice the bound it fails, so that a client without one ends too.
        if (page > 2 * SocialQueue::kMaxPages) {
            return LoopbackServer::Answer{.status = 500};
        }
        // The number makes each address a new one, so it is the bound on pages and not the check
        // for circles that ends the list.
        const std::string next = server.url(fmt::format("/me/friends?after={}", page));
        return LoopbackServer::Answer{
            .body = Json{{"data", Json::array({{{"page", page}}})}, {"paging", {{"next", next}}}}
                        .dump()};
    });
    server.on("/ann", {.body = R"({"id": "5"})"});

    social().getUserFriends(keepResult());
    // Waits behind the endless list, and is answered once that has been cut off.
    social().getUserInfo(keepResult(), "ann");
    settle();

    EXPECT_EQ(served, SocialQueue::kMaxPages);
    ASSERT_THAT(results, SizeIs(2));
    EXPECT_THAT(results[0], SizeIs(SocialQueue::kMaxPages));
    EXPECT_EQ(results[0].back(), Json({{"page", SocialQueue::kMaxPages}}));
    EXPECT_EQ(results[1], R"({"id": "5"})"_json);
    EXPECT_THAT(takeAlerts(), IsEmpty());
    EXPECT_THAT(takeConsole(), HasSubstr(fmt::format("WARNING : ZelFB : collectList - the list "
                                                     "has more than {} pages; it ends with those",
                                                     SocialQueue::kMaxPages)));
}

TEST_F(GraphTest, DirectCallsAskForTheUserOnceAndEncodeAllTheySend) {
    int done = 0;
    // Without an id there is no address to post to, so the score is dropped and its callback not
    // run.
    server.on("/me", {.body = R"({"name": "no id"})"});
    social().setScore(1, [&] { ++done; });
    settle();
    EXPECT_EQ(done, 0);

    // The user is asked for again because the first answer gave no id. This one is kept: the
    // achievement that follows sends no third GET /me. Its question mark has to become %3F, or the
    // rest of the path would be read as a query.
    server.on("/me", {.body = R"({"id": "4?2"})"});
    social().setScore(1250, [&] { ++done; });
    settle();
    social().completeAchievement("http://a/b?c=d&e");
    settle();

    EXPECT_EQ(done, 1);
    EXPECT_THAT(asked(),
                ElementsAre("GET /me", "GET /me",
                            "POST /4%3F2/scores?score=1250&access_token=app%7Csecret",
                            "POST /4%3F2/achievements?achievement=http%3A%2F%2Fa%2Fb%3Fc%3Dd%26e"
                            "&access_token=app%7Csecret"));

    server.on("/ann", {.body = R"({"id": "5"})"});
    social().getUserInfo({}, "ann");
    settle();
    EXPECT_EQ(asked().back(), "GET /ann") << "with nobody to tell";
}

TEST_F(GraphTest, AnAchievementIsCompleteOnlyWhenTheGraphSaysSo) {
    server.on("/me", {.body = R"({"id": 42})"});
    const auto didComplete = [this] {
        // Stays empty if the callback is not called, so silence differs from a no.
        std::optional<bool> outcome;
        social().completeAchievement("a", [&](auto result) { outcome = result.didComplete; });
        settle();
        return outcome;
    };
    // A bare true is a yes, and so is error 3501 despite its status 400. Error 190, an unreadable
    // body and a failing status with an empty object are a no.
    const std::pair<LoopbackServer::Answer, bool> cases[] = {
        {{.body = "true"}, true},
        {{.status = 400, .body = R"({"error": {"code": 3501}})"}, true},
        {{.body = R"({"error": {"code": 190}})"}, false},
        {{.body = "<html>"}, false},
        {{.status = 503, .body = "{}"}, false},
    };
    for (const auto& [answer, expected] : cases) {
        server.on("/42/achievements", answer);
        EXPECT_EQ(didComplete(), expected) << answer.body;
    }

    // Without a token, or where it would travel in the clear, nothing is sent.
    LoopbackServer plain;
    // Would say yes if asked, so only a request that was not sent explains the false.
    plain.on("/42/achievements", {.body = "true"});
    server.on("/42/achievements", {.body = "true"});
    for (const ZelFB::Config& unsafe :
         {ZelFB::Config{.graphOrigin = server.url()},
          ZelFB::Config{.appToken = "app|secret", .graphOrigin = plain.url()}}) {
        relaunch();
        config.configZelFB = unsafe;
        EXPECT_EQ(didComplete(), false);
        EXPECT_EQ(asked().back(), "GET /me");
    }
    EXPECT_THAT(plain.requests(), IsEmpty());
}

TEST_F(SocialTest, WithNothingConfiguredEveryAttemptSaysThatSharingIsNotSetUp) {
    // The second attempt shows that the refused one left nothing waiting in the queue.
    for (int attempt = 0; attempt < 2; ++attempt) {
        social().postToWall({});
        runFrames(5);
        EXPECT_THAT(takeAlerts(), ElementsAre("FB-Error: Sharing is not set up."));
    }
}

/// A phone's plug-in, where the player has a say in the login.
struct ScriptedPlugin : engine::SocialNetwork {
    // Only records the call and keeps the listener; the login stays open until the test answers
    // it.
    void login(const std::string& appId, Listener newListener,
               const std::vector<std::string>& permissions) override {
        listener = std::move(newListener);
        calls.push_back(fmt::format("login {} {}", appId, fmt::join(permissions, ",")));
    }
    void logout() override { calls.emplace_back("logout"); }
    void request(const std::string& path, engine::HttpMethod, const Parameters&) override {
        calls.push_back(path);
    }
    void showDialog(const std::string& action, const Parameters&) override {
        calls.push_back(action);
    }

    Listener listener;
    std::vector<std::string> calls;
};

class LoginTest : public SocialTest {
protected:
    static constexpr const char* kLogin =
        "login app publish_stream,user_likes,friends_likes,publish_actions";

    LoginTest() {
        options.socialNetwork = plugin_;
        config.configZelFB.appId = "app";
    }

    /// Answers the plug-in's open call, and gives all calls since the last answer.
    std::vector<std::string> answer(Event type, std::string text = {}) {
        // Taken before answering, since the answer can set off the next call, which belongs to the
        // following round.
        auto calls = std::exchange(plugin_->calls, {});
        // Called through a copy, because a listener that leads to a new login has the stored one
        // overwritten while it runs.
        engine::SocialNetwork::Listener(plugin_->listener)({type, std::move(text)});
        return calls;
    }

    std::shared_ptr<ScriptedPlugin> plugin_ = std::make_shared<ScriptedPlugin>();
};

TEST_F(LoginTest, ALoginThatIsCancelledOrFailsDropsAllThatWaitedInSilence) {
    // Each round starts with the login call again, so a refusal stands for the requests that
    // waited and not for later ones.
    for (const Event refusal : {Event::LoginCancelled, Event::LoginFailed}) {
        social().postToWall({});
        social().getUserFriends(keepResult());
        EXPECT_THAT(answer(refusal), ElementsAre(kLogin));
        EXPECT_EQ(library().settings().read("kZelFBDidLogin"), false);
    }
    EXPECT_THAT(plugin_->calls, IsEmpty());
    EXPECT_THAT(takeAlerts(), IsEmpty());
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(LoginTest, EvenALogoutWaitsForALoginAndThenDropsWhatIsBehindIt) {
    social().showDialog();
    // The single entry in results comes from this callback. The post behind it does not reach the
    // plug-in, as the logout empties the queue.
    social().logout(keepResult());
    social().postToWall({});
    EXPECT_THAT(answer(Event::LoggedIn), ElementsAre(kLogin));
    EXPECT_TRUE(social().didLogin());
    EXPECT_THAT(answer(Event::DialogClosed), ElementsAre("stream.publish"));
    EXPECT_THAT(answer(Event::LoggedOut), ElementsAre("logout"));
    EXPECT_FALSE(social().didLogin());
    EXPECT_EQ(results.size(), 1);
    EXPECT_THAT(plugin_->calls, IsEmpty());
}

TEST_F(LoginTest, APostThatTheSessionsEndCutsShortIsNotConfirmed) {
    social().login({}, ZelFB::Permissions{"email"});
    social().postToWall({});
    EXPECT_THAT(answer(Event::LoggedIn), ElementsAre("login app email"));
    // The post is open when the session ends, so the logout arrives in place of its answer and
    // must not pass for one.
    EXPECT_THAT(answer(Event::LoggedOut), ElementsAre("me/feed"));
    EXPECT_THAT(takeAlerts(), IsEmpty());
}

} // namespace
} // namespace zel
