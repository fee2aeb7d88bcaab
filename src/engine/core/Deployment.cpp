/*
 * Reads a JSON file into a flat map from dotted keys to text and builds addresses from it. `load`
 * flattens the document first and then checks each host that is set, so a refused host ends up
 * empty, just like one that was never set. Lookups therefore need no error path: an empty string
 * covers both cases.
 */
#include "engine/core/Deployment.hpp"

#include "engine/core/Ascii.hpp"
#include "engine/core/Console.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Json.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kHostPrefix = "hosts.";

// Walks nested objects depth first, joining their keys with dots: an object "push" holding
// "release" holding "appKey" gives "push.release.appKey". Arrays and nulls are left out, so their
// keys count as unset.
void flatten(const Json& object, const std::string& prefix, Deployment::Values& values) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_object()) {
            flatten(value, prefix + key + '.', values);
        } else if (value.is_primitive() && !value.is_null()) {
            // Numbers and booleans are kept as text, so 8080 becomes "8080".
            values[prefix + key] = asString(value).value_or(toJsonText(value));
        }
    }
}

/// A scheme may be written in either case; the one kept is in lower case.
void lowerScheme(std::string& origin) {
    if (const auto end = origin.find("://"); end != std::string::npos) {
        origin.replace(0, end, ascii::toLower(std::string_view(origin).substr(0, end)));
    }
}

// Wants the scheme in lower case and at least one character after it. A slash, "?" or "@" is not
// in the set, so an origin with a path, a query or a user name is refused.
bool isOrigin(std::string_view text, std::string_view scheme) {
    const auto fitsHostOrPort = [](char c) {
        return ascii::isLetterOrDigit(c) ||
               std::string_view(".-_:[]").find(c) != std::string_view::npos;
    };
    return text.size() > scheme.size() && text.starts_with(scheme) &&
           std::ranges::all_of(text.substr(scheme.size()), fitsHostOrPort);
}

/// These two are sent credentials.
bool needsHttps(std::string_view key) {
    return key == "hosts.push" || key == "hosts.graph";
}

void checkHost(std::string_view key, std::string& origin, Console& console) {
    // One closing slash is forgiven and removed, since `url` puts its own between origin and path.
    // This and the lowering of the scheme must come before the check, which would refuse both
    // spellings.
    if (origin.ends_with('/')) {
        origin.pop_back();
    }
    lowerScheme(origin);
    const bool secure = needsHttps(key);
    if (!isOrigin(origin, "https://") && (secure || !isOrigin(origin, "http://"))) {
        // Names the key but not the value, as no value may be printed.
        console.print(fmt::format("deployment: \"{}\" is not an {} origin and is ignored", key,
                                  secure ? "https" : "http or https"));
        origin.clear();
    }
}

} // namespace

Deployment::Deployment(Values values) : values_(std::move(values)) {}

Deployment Deployment::load(const std::filesystem::path& file, Console& console) {
    using Fault = FileContent::Fault;
    const FileContent content = readRegularFile(file);
    // Only a missing file is passed over in silence; the other faults are reported below.
    if (content.fault == Fault::Missing) {
        return {};
    }
    const auto document = content.fault == Fault::None ? parseJson(content.text) : std::nullopt;
    if (!document || !document->is_object()) {
        const std::string fault =
            content.fault == Fault::None ? "is unreadable" : describe(content.fault);
        console.print(fmt::format("deployment: {} {} and is ignored", file.string(), fault));
        return {};
    }
    Values values;
    flatten(*document, "", values);
    for (auto& [key, value] : values) {
        // An empty host is simply unset and earns no message. Only values change here, so the walk
        // over the map stays valid.
        if (key.starts_with(kHostPrefix) && !value.empty()) {
            checkHost(key, value, console);
        }
    }
    return Deployment(std::move(values));
}

std::string Deployment::value(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

std::string Deployment::url(std::string_view host, std::string_view path) const {
    std::string address = value(hostKey(host));
    if (address.empty() || path.empty()) {
        return address;
    }
    // Without the slash, the path would go on the host's name.
    return address.append(path.starts_with('/') ? "" : "/").append(path);
}

std::string Deployment::hostKey(std::string_view host) {
    return std::string(kHostPrefix).append(host);
}

} // namespace engine
