#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"
#include "zellibrary/online/PushLink.hpp"

#include <string>
#include <string_view>

namespace engine {
class Device;
class Dialogs;
class EventChannel;
class HttpClient;
struct PushMessageEvent;
} // namespace engine

namespace zel {

/// Registers the device's token with the push service, and follows the links of pushes.
class ZelPush {
public:
    struct Config {
        std::string serviceOrigin; ///< An https origin. Without one no token is sent.
        std::string appKey;
        std::string appSecret;
        PushLinkRule links;
    };

    ZelPush(engine::EventChannel& events, engine::HttpClient& http, engine::Dialogs& dialogs,
            engine::Device& device, Config config);

    /// Listens to the device's push events. The constructor calls it.
    void init();
    /// Asks the player first, unless it was the push that brought the application to the front.
    void receivedNotification(const engine::PushMessageEvent& push);

private:
    void registerToken(std::string_view token);
    void openLink(std::string_view text);

    engine::EventChannel& events_;
    engine::HttpClient& http_;
    engine::Dialogs& dialogs_;
    engine::Device& device_;
    Config config_;
    engine::Subscription tokens_;
    engine::Subscription messages_;
    engine::Lifetime lifetime_;
};

} // namespace zel
