#pragma once

#include "engine/net/HttpClient.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace fuzz {

/// The network and the page renderer, as a target wants them to behave. There is one at a time.
///
/// Outside.cpp is linked in place of the engine's Curl.cpp and ChildProcess.cpp. So whatever
/// address an input names, nothing leaves the process, and the fuzzer sees into the renderer.
struct Outside {
    Outside();
    Outside(const Outside&) = delete;
    Outside& operator=(const Outside&) = delete;
    ~Outside();

    /// The body of the answer. "!503 text" gives that status, "!302 address" a redirect, and "!0"
    /// no answer at all.
    std::function<std::string(const engine::HttpRequest&)> serve;
    /// From the message of a page's source to that of its picture.
    std::function<std::string(std::string_view source)> render;
};

} // namespace fuzz
