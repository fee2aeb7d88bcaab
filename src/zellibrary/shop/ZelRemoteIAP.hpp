#pragma once

#include "engine/core/Handle.hpp"

#include <optional>
#include <string>

namespace engine {
class HttpClient;
}

namespace zel {

class ZelProducts;

/// Fetches a document of product definitions, once, and adds them to the catalogue. A definition
/// that is not sound is passed over, and a failed request changes nothing; neither is reported.
class ZelRemoteIAP {
public:
    struct Config {
        std::string url;
    };

    /// Idle without a configuration.
    ZelRemoteIAP(engine::HttpClient& http, ZelProducts& products,
                 const std::optional<Config>& config);

private:
    engine::Subscription request_;
};

} // namespace zel
