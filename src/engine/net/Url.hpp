#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An absolute address, split as RFC 3986 does. Blanks around it are dropped, and blanks, control
/// characters and bytes beyond ASCII within it are percent-encoded; all else stays as written.
struct Url {
    std::string scheme; ///< In lower case.
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    /// Nothing for text without a scheme.
    static std::optional<Url> parse(std::string_view text);

    bool operator==(const Url&) const = default;

    /// Where a link to `reference` leads from here.
    Url resolve(std::string_view reference) const;
    std::string text() const;

    /// In lower case, without user and port.
    std::string host() const;
    /// Scheme, host and a port other than the scheme's own, as "http://127.0.0.1:8080".
    std::string origin() const;
    /// Whether this is http or https, with a host.
    bool isHttp() const;
};

/// Whether the text is an address of https with a host, where secrets may be sent.
bool isHttpsAddress(std::string_view text);

/// Encodes every byte but letters, digits, "-._~" and those of `alsoKeep`.
std::string percentEncode(std::string_view text, std::string_view alsoKeep = {});
/// A "%" that no two hexadecimal digits follow stays, and so does "+".
std::string percentDecode(std::string_view text);

std::string base64Encode(std::string_view bytes);
/// Passes over blanks and padding; nothing when any other character is not of the alphabet.
std::optional<std::string> base64Decode(std::string_view text);

} // namespace engine
