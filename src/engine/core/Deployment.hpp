#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Console;

/// The hosts, identifiers and keys of one installation, from "deployment.json". None is compiled
/// in and none is ever printed. Without the file everything is unset.
class Deployment {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    Deployment() = default;
    /// From dotted keys, as `{{"hosts.files", "http://127.0.0.1:8080"}}`.
    explicit Deployment(Values values);

    /// A missing file is normal. An unreadable one (also one that `readRegularFile` refuses) is
    /// reported and treated as missing, and so is a host that is no http or https origin, or a
    /// `push` or `graph` host that is not https. A scheme counts in either case.
    static Deployment load(const std::filesystem::path& file, Console& console);

    /// The text under a dotted key such as "push.release.appKey"; empty when it is unset.
    std::string value(std::string_view key) const;
    /// The origin set under `hostKey(host)`, followed by `path`; empty when the host is unset.
    /// A request for the empty address fails on the next frame without touching the network.
    std::string url(std::string_view host, std::string_view path = {}) const;

    /// The dotted key of a host, as "hosts.files", to tell a player which one to set.
    static std::string hostKey(std::string_view host);

private:
    Values values_;
};

} // namespace engine
