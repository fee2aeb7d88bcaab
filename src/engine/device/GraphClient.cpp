#include "engine/device/GraphClient.hpp"

#include "engine/core/Deployment.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "engine/core/Json.hpp"
#include "engine/net/Url.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>

namespace engine {
namespace {

using Type = SocialEvent::Type;

constexpr std::string_view kHost = "graph";
constexpr std::string_view kTokenKey = "social.accessToken";

std::string encodeForm(const SocialNetwork::Parameters& parameters) {
    std::string form;
    for (const auto& [name, value] : parameters) {
        form += (form.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    }
    return form;
}

void addParameters(HttpRequest& request, const SocialNetwork::Parameters& parameters) {
    if (request.method == HttpMethod::Post || request.method == HttpMethod::Put) {
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        request.body = encodeForm(parameters);
    } else if (!parameters.empty()) {
        request.url += request.url.find('?') == std::string::npos ? '?' : '&';
        request.url += encodeForm(parameters);
    }
}

} // namespace

GraphClient::GraphClient(const Deployment& deployment, HttpClient& http, EventChannel& globalEvents)
    : deployment_(deployment), http_(http), globalEvents_(globalEvents),
      token_(deployment.value(kTokenKey)) {}

void GraphClient::login(const std::string& /*appId*/, Listener listener,
                        const std::vector<std::string>& /*permissions*/) {
    listener_ = std::move(listener);
    loggedIn_ = !token_.empty() && !deployment_.url(kHost).empty();
    answerNextFrame(loggedIn_ ? SocialEvent{Type::LoggedIn}
                              : SocialEvent{Type::Error, "Sharing is not set up."});
}

void GraphClient::logout() {
    loggedIn_ = false;
    answerNextFrame({Type::LoggedOut});
}

void GraphClient::request(const std::string& path, HttpMethod method,
                          const Parameters& parameters) {
    if (!loggedIn_) {
        answerNextFrame({Type::Error, "You are not logged in."});
        return;
    }
    HttpRequest request{.url = deployment_.url(kHost, '/' + path),
                        .method = method,
                        .headers = {{"Authorization", "Bearer " + token_}}};
    addParameters(request, parameters);
    http_.request(std::move(request), lifetime_.guard([this](const HttpResponse& response) {
        answer(toEvent(response));
    }));
}

void GraphClient::showDialog(const std::string& /*action*/, const Parameters& /*parameters*/) {
    answerNextFrame({Type::Error, "Sharing dialogs are not available on this device."});
}

SocialEvent GraphClient::toEvent(const HttpResponse& response) const {
    if (response.isError) {
        return {Type::Error, response.error};
    }
    const Json body = parseJson(response.body).value_or(Json());
    const Json& error = member(body, "error");
    const auto message = asString(error.is_object() ? member(error, "message") : error);
    // A server that rejects a token may quote it, and an error's text ends up on screen.
    const bool quotesToken = message && message->find(token_) != std::string::npos;
    if (response.succeeded() && !quotesToken) {
        return {Type::GraphAnswer, response.body};
    }
    if (message && !quotesToken) {
        return {Type::Error, *message};
    }
    return {Type::Error, fmt::format("The request was refused (status {}).", response.status)};
}

void GraphClient::answerNextFrame(SocialEvent event) {
    waiting_.push_back(std::move(event));
    nextFrame_ = globalEvents_.listen<FrameEvent>([this] {
        nextFrame_.cancel();
        for (const SocialEvent& due : std::exchange(waiting_, {})) {
            answer(due);
        }
    });
}

void GraphClient::answer(const SocialEvent& event) const {
    // A copy, since the listener may log in again and so replace itself.
    if (const Listener listener = listener_) {
        listener(event);
    }
}

} // namespace engine
