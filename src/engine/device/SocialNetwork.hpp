#pragma once

#include "engine/net/HttpClient.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct SocialEvent {
    enum class Type {
        Error,
        LoggedIn,
        LoggedOut,
        LoginFailed,
        LoginCancelled,
        GraphAnswer,
        DialogClosed,
    };

    Type type = Type::Error;
    /// What went wrong, fit to be shown; or a graph answer as it came, which ought to be JSON.
    std::string text;
};

/// The social-network plug-in. Each operation is answered by one event to the listener of the
/// latest login, never from inside the call.
class SocialNetwork {
public:
    /// Kept until the next login: guard it with its owner's `Lifetime`.
    using Listener = std::function<void(const SocialEvent&)>;
    using Parameters = std::map<std::string, std::string>;

    virtual ~SocialNetwork() = default;

    virtual void login(const std::string& appId, Listener listener,
                       const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
    /// `path` is relative to the graph's root, and may have a query of its own.
    virtual void request(const std::string& path, HttpMethod method,
                         const Parameters& parameters) = 0;
    virtual void showDialog(const std::string& action, const Parameters& parameters) = 0;
};

} // namespace engine
