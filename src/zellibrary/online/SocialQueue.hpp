#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/device/SocialNetwork.hpp"

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Console;
class Dialogs;
} // namespace engine

namespace zel {

class ZelSettingsFile;

struct SocialRequest {
    enum class Type { Login, Logout, Graph, Dialog };
    /// What becomes of a graph answer.
    enum class Answer { Dropped, Kept, CollectedOverPages };
    using Callback = std::function<void(const engine::Json& result)>;

    Type type = Type::Graph;
    std::vector<std::string> permissions; ///< Of a login.
    std::string path;                     ///< Of a graph request, relative to the graph's root.
    engine::HttpMethod httpMethod = engine::HttpMethod::Get;
    std::string action; ///< Of a dialog.
    engine::SocialNetwork::Parameters params;
    bool cleanbuffer = false; ///< Whether the result starts as an empty list.
    Answer answer = Answer::Dropped;
    engine::Json filter; ///< The fields that a collected entry must have.
    Callback callback;
};

/// Runs requests on the social plug-in one at a time, in the order they came, and logs in first
/// where that is needed. A request that ends in an error is shown to the player and given up
/// without its callback; a login that does not succeed takes all that wait for it along.
class SocialQueue {
public:
    struct Options {
        std::string appId;
        std::vector<std::string> permissions; ///< Of the logins that nobody asked for.
        std::string graphOrigin;
    };

    /// Of one list, at most: a graph that always links on must not hold up all that waits. A longer
    /// list ends with these pages, and a warning.
    static constexpr int kMaxPages = 100;

    SocialQueue(engine::SocialNetwork& plugin, engine::Dialogs& dialogs, engine::Console& console,
                ZelSettingsFile& settings, Options options);

    void submit(SocialRequest request);
    /// As last stored, so also from an earlier start.
    bool didLogin() const;

private:
    void startNext();
    void start(SocialRequest request);
    void sendCurrent();
    void complete();
    void giveUp(const std::string& reason);

    void onEvent(const engine::SocialEvent& event);
    void onLoginChange(bool loggedIn);
    void onGraphAnswer(const std::string& text);
    void collect(const engine::Json& page);

    engine::SocialNetwork& plugin_;
    engine::Dialogs& dialogs_;
    engine::Console& console_;
    ZelSettingsFile& settings_;
    Options options_;
    bool loggedIn_ = false;
    std::optional<SocialRequest> current_;
    std::set<std::string> pagesSeen_; ///< Of the current request: pages may link in a circle.
    std::deque<SocialRequest> waiting_;
    engine::Json result_;
    engine::Lifetime lifetime_;
};

} // namespace zel
