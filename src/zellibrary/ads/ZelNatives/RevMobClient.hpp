#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/ModuleRegistry.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

/// The RevMob network's client package, which loads and displays ads by itself. A build that has
/// it defines it in the module registry under `kName`; a desktop has none.
class RevMobClient : public engine::Module {
public:
    static constexpr std::string_view kName = "RevMobClient";

    /// A banner knows only the first two.
    enum class Event { Received, NotReceived, Displayed, Clicked, Closed };
    /// Never called before the ad's creation has returned.
    using Listener = std::function<void(Event)>;
    /// An identifier under the platform's name, "Android" or "iPhone OS".
    using PlatformIds = std::map<std::string, std::string>;
    /// The package's number for an ad that it has created.
    using Ad = int;

    virtual void start(const PlatformIds& applicationIds) = 0;
    /// From now on test ads are served.
    virtual void setTestingWithAds() = 0;

    /// Loads at once, and is displayed when it arrives.
    virtual Ad createBanner(engine::Vec2 center, engine::Size size, Listener listener) = 0;
    /// A banner that has not arrived yet is never displayed.
    virtual void releaseBanner(Ad banner) = 0;

    /// Loads at once, hidden.
    virtual Ad createFullscreen(Listener listener, const std::optional<PlatformIds>& placement) = 0;
    virtual void showFullscreen(Ad ad) = 0;
};

} // namespace zel
