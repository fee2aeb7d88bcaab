#pragma once

#include "engine/core/Files.hpp"
#include "engine/core/Handle.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/Url.hpp"
#include "engine/web/WebEvent.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct Fetched {
    std::string body;
    std::string location; ///< Of a redirect that was not followed.
    std::optional<WebError> error;
};

WebError webErrorOf(HttpFailure failure);

/// Gets pages and what they use, from the network or from within one directory.
class Fetcher {
public:
    enum class Reach { Network, NetworkAndFiles };

    struct Rules {
        Reach reach = Reach::Network;
        std::size_t maxBytes = 0;
        bool followRedirects = true;
    };

    Fetcher(HttpClient& http, const Files& files, std::optional<Directory> base);

    /// What a page of that address may ask for.
    static Reach reachOf(const Url& page);

    /// Takes an address without a scheme as lying in the base directory, if there is one.
    std::optional<Url> locate(std::string_view address) const;
    /// Never answers inside the call.
    Handle fetch(const Url& url, const Rules& rules, std::function<void(const Fetched&)> onAnswer);

private:
    std::optional<std::filesystem::path> permittedFile(const Url& url) const;
    Fetched read(const Url& url, const Rules& rules) const;

    HttpClient& http_;
    std::optional<std::filesystem::path> base_; ///< Absolute, without symbolic links.
};

} // namespace engine
