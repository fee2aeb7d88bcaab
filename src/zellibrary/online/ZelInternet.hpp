#pragma once

#include "engine/core/Handle.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/web/WebPopup.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Display;
class HttpClient;
class Rect;
} // namespace engine

namespace zel {

/// Finds out once whether the internet can be reached, and runs actions by that answer. A game that
/// shows its web popups through it can have a placeholder stand in for them.
class ZelInternet {
public:
    using Action = std::function<void()>;

    struct Options {
        std::string probeUrl;   ///< Any address that answers a GET, with whatever status.
        bool simulator = false; ///< A grey rectangle stands in for each web popup.
    };

    /// Sends the probe.
    ZelInternet(engine::HttpClient& http, engine::WebPopup& popup, engine::Display& display,
                const Options& options);
    ZelInternet(const ZelInternet&) = delete;
    ZelInternet& operator=(const ZelInternet&) = delete;
    ~ZelInternet();

    /// Nothing until the probe is answered; it never changes after that.
    std::optional<bool> internet() const { return internet_; }
    /// Runs one of the two at once and returns `internet`. Calls made before the answer wait for
    /// it, and then run newest first.
    std::optional<bool> executeIfInternet(Action ifConnected, Action ifNotConnected);

    void showWebPopup(engine::WebPopup::Options options);
    void cancelWebPopup();

private:
    struct Choice {
        Action ifConnected;
        Action ifNotConnected;

        void run(bool isConnected) const;
    };

    void onProbeAnswered(bool isConnected);

    engine::WebPopup& popup_;
    engine::Display& display_;
    bool simulator_;
    std::optional<bool> internet_;
    std::vector<Choice> waiting_;
    engine::Ref<engine::Rect> placeholder_;
    engine::Subscription probe_;
};

} // namespace zel
