#pragma once

#include "engine/core/Handle.hpp"
#include "zellibrary/core/BaseConfig.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Console;
class HttpClient;
struct HttpResponse;
} // namespace engine

namespace zel {

class ZelSettingsFile;

/// Tells the maker of this installation, once.
class ZelRegister {
public:
    struct Config {
        /// The address to ask; an empty one stands for a host that is not set.
        PerStore url;
        /// What sets that host, for the warning when it is not set.
        std::string hostSetting;
    };

    static constexpr std::string_view kRegisteredKey = "kZelRegistered";

    ZelRegister(engine::HttpClient& http, ZelSettingsFile& settings, engine::Console& console,
                ZelStore store, std::optional<Config> config);

    /// Sends the request unless one has ever succeeded. Without a host nothing is sent, and the
    /// next start tries again.
    void registerInstallation();

private:
    std::optional<std::string> getRegisterURL() const;
    void registerListener(const engine::HttpResponse& response);

    engine::HttpClient& http_;
    ZelSettingsFile& settings_;
    engine::Console& console_;
    ZelStore store_;
    std::optional<Config> config_;
    engine::Subscription request_;
};

} // namespace zel
