#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/device/SocialNetwork.hpp"
#include "engine/net/HttpClient.hpp"
#include "zellibrary/online/SocialQueue.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Console;
class Dialogs;
} // namespace engine

namespace zel {

class ZelSettingsFile;

/// The client of the social network. Requests wait their turn in a `SocialQueue`, which logs in
/// for them and shows their errors; a callback runs once, and only for a request that completed.
class ZelFB {
public:
    /// The fields of a post: "name", "caption", "link", "picture", "description".
    using Post = engine::SocialNetwork::Parameters;
    using Permissions = std::vector<std::string>;
    using Callback = SocialRequest::Callback;

    struct Config {
        std::string appId;
        /// Without it `setScore` and `completeAchievement` send nothing, and end as failed.
        std::string appToken;
        Permissions permissions{"publish_stream", "user_likes", "friends_likes", "publish_actions"};
        /// An https origin. Without one `setScore` and `completeAchievement` send nothing either.
        std::string graphOrigin;
        Post shareInfo;
        Post shareScore; ///< Its description holds "%d" where the score goes.
    };

    struct AchievementResult {
        bool didComplete = false;
    };

    static constexpr std::string_view kMe = "me";

    ZelFB(engine::SocialNetwork& plugin, engine::HttpClient& http, engine::Dialogs& dialogs,
          engine::Console& console, ZelSettingsFile& settings, Config config);

    /// The callback also runs when the login failed or was cancelled: ask `didLogin`.
    void login(Callback callback = {}, std::optional<Permissions> permissions = std::nullopt);
    void logout(Callback callback = {});
    /// As last stored. Every start logs in anew all the same.
    bool didLogin() const { return queue_.didLogin(); }

    /// Without a callback, an alert confirms the post.
    void postToWall(Post post, Callback callback = {}, std::string_view user = kMe);
    void postPhotoToWall(Post post, Callback callback = {}, std::string_view user = kMe);
    void showDialog();
    void likeObject(std::string_view objectId, Callback callback = {});

    void getPlatformInfo();
    /// The user of the answer becomes the one whom scores and achievements are reported for.
    void getUserInfo(Callback callback, std::string_view user = kMe);
    /// Both hand over the entries of all pages as one list, of `SocialQueue::kMaxPages` at most.
    void getUserFriends(Callback callback, std::string_view user = kMe);
    void getUserFriendsWithApp(Callback callback, std::string_view user = kMe);

    /// Both go straight to the graph, once the user is known; if nobody is, they end silently.
    void setScore(double score, std::function<void()> callback = {});
    void completeAchievement(std::string_view achievementUrl,
                             std::function<void(AchievementResult)> callback = {});

private:
    void collectList(std::string path, engine::Json filter, Callback callback);
    /// `edge` is what follows the user in the address, with its query.
    void postForUser(std::string edge, engine::HttpClient::Callback onAnswer);
    void postDirectly(std::string_view edge, engine::HttpClient::Callback onAnswer);

    engine::HttpClient& http_;
    engine::Dialogs& dialogs_;
    Config config_;
    SocialQueue queue_;
    std::string userId_;
    engine::Lifetime lifetime_;
};

} // namespace zel
