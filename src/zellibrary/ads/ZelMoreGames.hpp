#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/display/DisplayObject.hpp"
#include "zellibrary/core/BaseConfig.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct WebEvent;
}

namespace zel {

class ZelAds;
struct AdContext;

/// Shows the maker's other games: on an ad network's own screen where the ad configuration names
/// one, else as a web page under a title bar.
class ZelMoreGames {
public:
    struct Config {
        /// The games page. It carries a query already.
        std::string url;
        /// Links to these two web hosts open in the store's own app.
        std::string appleStoreHost;
        std::string googlePlayHost;
    };

    /// What the games page links to in order to be closed.
    static constexpr std::string_view kCloseAddress = "zel:close";

    ZelMoreGames(AdContext& context, ZelAds& ads, ZelStore store, Config config);

    /// Without an `address`, the configured page. A page that cannot be loaded closes itself.
    void open(const std::optional<std::string>& address = std::nullopt);
    void close();

private:
    void showPage(std::string url);
    bool onRequest(const engine::WebEvent& event);

    AdContext& context_;
    ZelAds& ads_;
    ZelStore store_;
    Config config_;
    engine::Ref<engine::Group> frame_;
    engine::Subscription closing_;
    engine::Lifetime lifetime_;
};

/// The address at which a store's app shows what `link` leads to; nothing for any other link.
std::optional<std::string> storeAppAddress(std::string_view link,
                                           const ZelMoreGames::Config& stores);

} // namespace zel
