#pragma once

#include "engine/core/Handle.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
}

namespace zel {

class ZelWebPopup;

/// Finds out once whether the internet can be reached, and runs actions by that answer. For as long
/// as it lives it can also have a placeholder stand in for every web popup.
class ZelInternet {
public:
    using Action = std::function<void()>;

    struct Options {
        std::string probeUrl;   ///< Any address that answers a GET, with whatever status.
        bool simulator = false; ///< A grey rectangle stands in for each web popup.
    };

    /// Sends the probe.
    ZelInternet(engine::HttpClient& http, ZelWebPopup& popup, const Options& options);
    ZelInternet(const ZelInternet&) = delete;
    ZelInternet& operator=(const ZelInternet&) = delete;
    ~ZelInternet();

    /// Nothing until the probe is answered; it never changes after that.
    std::optional<bool> internet() const { return internet_; }
    /// Runs one of the two at once and returns `internet`. Calls made before the answer wait for
    /// it, and then run newest first.
    std::optional<bool> executeIfInternet(Action ifConnected, Action ifNotConnected);

private:
    struct Choice {
        Action ifConnected;
        Action ifNotConnected;

        void run(bool isConnected) const;
    };

    void onProbeAnswered(bool isConnected);

    ZelWebPopup& popup_;
    std::optional<bool> internet_;
    std::vector<Choice> waiting_;
    engine::Subscription probe_;
};

} // namespace zel
