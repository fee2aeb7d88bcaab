#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/ModuleRegistry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zel {

/// An adapter's answer to `requestAd`, on the global channel.
struct AdResponseEvent {
    static constexpr std::string_view name = "adMediator_adResponse";

    bool available = false;
    /// A whole page. Without one, the ad is the image `imageUrl` linked to `adUrl`.
    std::optional<std::string> htmlContent;
    std::string imageUrl;
    std::string adUrl;
    /// The network's name; empty stands for the one that was asked last.
    std::string source;
};

/// A network that only fetches its banners, and leaves showing them to banner mediation.
class BannerAdapter : public engine::Module {
public:
    /// Throws, and changes nothing, when the parameters will not do.
    virtual void init(const engine::Json& networkParams) = 0;
    /// Leads to one `AdResponseEvent`, which may be posted before this returns.
    virtual void requestAd() = 0;
};

} // namespace zel
