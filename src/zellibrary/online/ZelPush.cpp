#include "zellibrary/online/ZelPush.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/device/Push.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/Url.hpp"

#include <utility>

namespace zel {
namespace {

constexpr int kViewButton = 2;

} // namespace

ZelPush::ZelPush(engine::EventChannel& events, engine::HttpClient& http, engine::Dialogs& dialogs,
                 engine::Device& device, Config config)
    : events_(events), http_(http), dialogs_(dialogs), device_(device), config_(std::move(config)) {
    init();
}

void ZelPush::init() {
    tokens_ = events_.listen<engine::PushTokenEvent>(
        [this](const engine::PushTokenEvent& event) { registerToken(event.token); });
    messages_ = events_.listen<engine::PushMessageEvent>(
        [this](const engine::PushMessageEvent& push) { receivedNotification(push); });
}

void ZelPush::receivedNotification(const engine::PushMessageEvent& push) {
    if (!push.wasApplicationActive) {
        openLink(push.text);
        return;
    }
    dialogs_.showAlert({
        .title = "Push Alert",
        .message = push.text,
        .buttons = {"Close", "View"},
        .onAnswer = lifetime_.guard([this, text = push.text](int button) {
            if (button == kViewButton) {
                openLink(text);
            }
        }),
    });
}

void ZelPush::registerToken(std::string_view token) {
    if (!engine::isHttpsAddress(config_.serviceOrigin)) {
        return;
    }
    const std::string credentials = engine::base64Encode(config_.appKey + ':' + config_.appSecret);
    http_.request({
        .url = config_.serviceOrigin + "/api/device_tokens/" + engine::percentEncode(token),
        .method = engine::HttpMethod::Put,
        .headers = {{"Authorization", "Basic " + credentials}},
    });
}

void ZelPush::openLink(std::string_view text) {
    if (const auto link = linkOfPush(text, config_.links)) {
        device_.openUrl(*link);
    }
}

} // namespace zel
