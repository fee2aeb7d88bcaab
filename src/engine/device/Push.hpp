#pragma once

#include <string>
#include <string_view>

/// What a device's push service posts on the global channel. A desktop has none, so there these
/// events never come.

namespace engine {

/// The device was issued a token under which it can be reached; this may happen again.
struct PushTokenEvent {
    static constexpr std::string_view name = "pushToken";

    std::string token;
};

struct PushMessageEvent {
    static constexpr std::string_view name = "pushMessage";

    std::string text;
    /// False when it was this push that brought the application to the front.
    bool wasApplicationActive = true;
};

} // namespace engine
