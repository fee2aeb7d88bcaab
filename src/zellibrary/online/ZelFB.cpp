/*
 * Turns calls such as logins, wall posts and friend lists into request records and submits them to
 * one queue, whose callbacks bring the results back. Scores and achievements take another way:
 * they are posted over HTTP and need the user's id, which is held in userId_. While that id is
 * empty, the user is first asked for through the queue, and the post follows from the callback.
 * Both ways read the same configuration, which stays as it was at construction.
 */
#include "zellibrary/online/ZelFB.hpp"

#include "engine/device/Dialogs.hpp"
#include "engine/net/Url.hpp"
#include "zellibrary/online/GraphAnswers.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace zel {
namespace {

using engine::HttpMethod;
using engine::HttpResponse;
using engine::percentEncode;
using Answer = SocialRequest::Answer;
using Type = SocialRequest::Type;

} // namespace

// The queue copies its options out of config_, not out of the parameter that was moved from. This
// works because config_ is declared before queue_ and members are built in that order.
ZelFB::ZelFB(engine::SocialNetwork& plugin, engine::HttpClient& http, engine::Dialogs& dialogs,
             engine::Console& console, ZelSettingsFile& settings, Config config)
    : http_(http), dialogs_(dialogs), config_(std::move(config)),
      queue_(plugin, dialogs, console, settings,
             {.appId = config_.appId,
              .permissions = config_.permissions,
              .graphOrigin = config_.graphOrigin}) {}

// Only a missing list falls back to the configured permissions; an empty list that was passed is
// submitted as it is.
void ZelFB::login(Callback callback, std::optional<Permissions> permissions) {
    queue_.submit({.type = Type::Login,
                   .permissions = std::move(permissions).value_or(config_.permissions),
                   .callback = std::move(callback)});
}

void ZelFB::logout(Callback callback) {
    queue_.submit({.type = Type::Logout, .callback = std::move(callback)});
}

void ZelFB::postToWall(Post post, Callback callback, std::string_view user) {
    // postPhotoToWall ends up here as well, so a photo without a callback gets the same alert.
    if (!callback) {
        callback = [this](const engine::Json& /*answer*/) {
            dialogs_.showAlert(
                {.title = "Share on Facebook", .message = "Message posted!", .buttons = {"Ok"}});
        };
    }
    queue_.submit({.path = percentEncode(user) + "/feed",
                   .httpMethod = HttpMethod::Post,
                   .params = std::move(post),
                   .answer = Answer::Kept,
                   .callback = std::move(callback)});
}

void ZelFB::postPhotoToWall(Post post, Callback callback, std::string_view user) {
    postToWall(std::move(post), std::move(callback), user);
}

void ZelFB::showDialog() {
    queue_.submit({.type = Type::Dialog, .action = "stream.publish"});
}

// The answer mode stays at Dropped, so the callback tells that the like completed, not what the
// graph replied.
void ZelFB::likeObject(std::string_view objectId, Callback callback) {
    queue_.submit({.path = percentEncode(objectId) + "/likes",
                   .httpMethod = HttpMethod::Post,
                   .cleanbuffer = true,
                   .callback = std::move(callback)});
}

void ZelFB::getPlatformInfo() {
    queue_.submit({.path = "platform", .cleanbuffer = true});
}

void ZelFB::getUserInfo(Callback callback, std::string_view user) {
    queue_.submit({.path = percentEncode(user),
                   .cleanbuffer = true,
                   .answer = Answer::Kept,
                   .callback = [this, callback = std::move(callback)](const engine::Json& answer) {
                       // Stored before the caller's callback runs, because postForUser looks at
                       // userId_ inside that callback.
                       userId_ = graph::userIdOf(answer);
                       if (callback) {
                           callback(answer);
                       }
                   }});
}

void ZelFB::getUserFriends(Callback callback, std::string_view user) {
    collectList(percentEncode(user) + "/friends", engine::Json::object(), std::move(callback));
}

void ZelFB::getUserFriendsWithApp(Callback callback, std::string_view user) {
    // The query asks for the installed field because the filter tests it. The empty filter of
    // getUserFriends demands no field, so it leaves no entry out.
    collectList(percentEncode(user) + "/friends?fields=name,installed", {{"installed", true}},
                std::move(callback));
}

// The callback takes no result: it runs after a failed answer just as after a good one.
void ZelFB::setScore(double score, std::function<void()> callback) {
    postForUser("scores?score=" + percentEncode(fmt::to_string(score)),
                [callback = std::move(callback)](const HttpResponse& /*response*/) {
                    if (callback) {
                        callback();
                    }
                });
}

void ZelFB::completeAchievement(std::string_view achievementUrl,
                                std::function<void(AchievementResult)> callback) {
    // The achievement is itself an address, so it is encoded to keep its own ? and & from being
    // read as part of this query.
    postForUser("achievements?achievement=" + percentEncode(achievementUrl),
                [callback = std::move(callback)](const HttpResponse& response) {
                    if (callback) {
                        callback({.didComplete = graph::confirmsAchievement(response)});
                    }
                });
}

void ZelFB::collectList(std::string path, engine::Json filter, Callback callback) {
    queue_.submit({.path = std::move(path),
                   .cleanbuffer = true,
                   .answer = Answer::CollectedOverPages,
                   .filter = std::move(filter),
                   .callback = std::move(callback)});
}

// Posts at once when the user is known. Otherwise getUserInfo asks for "me" and fills userId_
// first; if that leaves it empty, onAnswer is dropped without a call.
void ZelFB::postForUser(std::string edge, engine::HttpClient::Callback onAnswer) {
    if (!userId_.empty()) {
        postDirectly(edge, std::move(onAnswer));
        return;
    }
    getUserInfo([this, edge = std::move(edge),
                 onAnswer = std::move(onAnswer)](const engine::Json& /*user*/) {
        if (!userId_.empty()) {
            postDirectly(edge, onAnswer);
        }
    });
}

void ZelFB::postDirectly(std::string_view edge, engine::HttpClient::Callback onAnswer) {
    engine::HttpRequest request{.method = HttpMethod::Post};
    // The token travels in the address, so one is built only for an https origin. Otherwise the
    // request is still handed to the client, with its address left empty, and the outcome comes
    // back through onAnswer.
    if (engine::isHttpsAddress(config_.graphOrigin) && !config_.appToken.empty()) {
        // The edge must already hold a ?, since the token is joined on with &. User 42 with the
        // edge scores?score=7.5 gives the origin, then /42/scores?score=7.5&access_token= and the
        // token.
        request.url = fmt::format("{}/{}/{}&access_token={}", config_.graphOrigin,
                                  percentEncode(userId_), edge, percentEncode(config_.appToken));
    }
    http_.request(std::move(request), lifetime_.guard(std::move(onAnswer)));
}

} // namespace zel
