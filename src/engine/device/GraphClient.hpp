#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/device/SocialNetwork.hpp"

#include <string>
#include <vector>

namespace engine {

class Deployment;
class EventChannel;

/// The social network of a desktop: real requests to the deployment's `graph` host, on behalf of
/// the player whose token is set under "social.accessToken". That token stands in for a login
/// screen; without it or the host, a login is an error. There are no dialogs.
class GraphClient : public SocialNetwork {
public:
    GraphClient(const Deployment& deployment, HttpClient& http, EventChannel& globalEvents);

    void login(const std::string& appId, Listener listener,
               const std::vector<std::string>& permissions) override;
    void logout() override;
    /// A transport error and a status of 400 or above are both error events.
    void request(const std::string& path, HttpMethod method, const Parameters& parameters) override;
    void showDialog(const std::string& action, const Parameters& parameters) override;

private:
    SocialEvent toEvent(const HttpResponse& response) const;
    void answerNextFrame(SocialEvent event);
    void answer(const SocialEvent& event) const;

    const Deployment& deployment_;
    HttpClient& http_;
    EventChannel& globalEvents_;
    std::string token_;
    Listener listener_;
    bool loggedIn_ = false;
    std::vector<SocialEvent> waiting_;
    Subscription nextFrame_;
    Lifetime lifetime_;
};

} // namespace engine
