#pragma once

#include <optional>
#include <string>

namespace engine {

struct WebError {
    static constexpr int kBadAddress = -1000;
    static constexpr int kTimedOut = -1001;
    static constexpr int kBadRedirect = -1007;
    static constexpr int kNoConnection = -1009;
    static constexpr int kBadAnswer = -1011; ///< Also an HTTP status of 400 or above.
    static constexpr int kCannotLayOut = -1017;
    static constexpr int kFileUnavailable = -1100; ///< Missing, or not the page's to read.
    static constexpr int kTooLarge = -1103;
    static constexpr int kUntrusted = -1200;

    int code = 0;
    std::string message; ///< Fit to be shown to the player.
};

/// A page that is about to be loaded or, with `error`, one that could not be.
struct WebEvent {
    std::string url; ///< That of a local page begins with "file://".
    std::optional<WebError> error;
};

} // namespace engine
