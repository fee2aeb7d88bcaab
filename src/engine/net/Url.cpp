/*
 * Splits addresses into their parts, puts them together again, and converts percent and Base64
 * encoding. split() does the cutting both for parse(), which insists on a scheme, and for
 * resolve(), which fills in what a relative reference lacks. As split() encodes odd characters
 * first, text() can join the parts unchanged. host(), origin() and isHttp() work on the authority
 * without its user and in lower case, so that addresses can be compared.
 */
#include "engine/net/Url.hpp"

#include "engine/core/Ascii.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

constexpr auto kNotFound = std::string_view::npos;
constexpr std::string_view kPunctuation = "!\"#$%&'()*+,/:;<=>?@[\\]^`{|}";
constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerByte = 8;
constexpr int kBitsPerDigit = 6;
constexpr std::uint32_t kDigitMask = (1U << kBitsPerDigit) - 1;
constexpr std::size_t kDigitsPerGroup = 4;

bool isScheme(std::string_view text) {
    return !text.empty() && ascii::isLetter(text.front()) && std::ranges::all_of(text, [](char c) {
        return ascii::isLetterOrDigit(c) || c == '+' || c == '-' || c == '.';
    });
}

/// Cuts `text` off at the first `separator`, and returns what followed that.
std::optional<std::string> cutAfter(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == kNotFound) {
        return std::nullopt;
    }
    std::string tail(text.substr(at + 1));
    text = text.substr(0, at);
    return tail;
}

/// The scheme stays empty for a relative reference.
Url split(std::string_view reference) {
    // "%" is among the kept characters, so escapes already written are not encoded twice.
    const std::string printable = percentEncode(ascii::trim(reference), kPunctuation);
    std::string_view rest = printable;
    Url url;
    // The fragment goes first because it may hold a "?": "a#b?c" has the fragment "b?c" and no
    // query.
    url.fragment = cutAfter(rest, '#');
    url.query = cutAfter(rest, '?');
    // What stands before the colon must look like a scheme: "//h:80/x" has none, but
    // "localhost:8080" gets the scheme "localhost".
    if (const auto colon = rest.find(':'); colon != kNotFound && isScheme(rest.substr(0, colon))) {
        url.scheme = ascii::toLower(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        url.authority = rest.substr(0, rest.find('/'));
        rest.remove_prefix(url.authority->size());
    }
    url.path = rest;
    return url;
}

std::string withoutDotSegments(std::string_view path) {
    if (!path.starts_with('/')) {
        return std::string(path);
    }
    std::string result;
    while (!path.empty()) {
        // Searching from 1 passes over the segment's own slash. "/a/b/../c" is taken as "/a",
        // "/b", "/.." and "/c"; the third cuts "/b" off again, which leaves "/a/c".
        const std::string_view segment = path.substr(0, path.find('/', 1));
        path.remove_prefix(segment.size());
        if (segment == "/.." && !result.empty()) {
            result.erase(result.rfind('/'));
        }
        if (segment != "/." && segment != "/..") {
            // A trailing dot segment names a folder, so its slash stays: "/a/b/.." becomes "/a/".
            result += segment;
        } else if (path.empty()) {
            result += '/';
        }
    }
    return result;
}

std::string folderOf(const Url& url) {
    // Without any slash rfind gives npos, and npos + 1 wraps to 0, so the folder is empty.
    return url.authority && url.path.empty() ? "/" : url.path.substr(0, url.path.rfind('/') + 1);
}

std::string hostAndPort(const Url& url) {
    const std::string authority = url.authority.value_or("");
    return ascii::toLower(authority.substr(authority.rfind('@') + 1));
}

std::optional<char> escapedByte(std::string_view text) {
    constexpr std::size_t kLength = 3;
    constexpr int kHexadecimal = 16;
    if (text.size() < kLength || text.front() != '%') {
        return std::nullopt;
    }
    unsigned char byte = 0;
    const char* end = text.data() + kLength;
    // Both digits must be consumed: at "%4G" parsing stops before the "G", so this is no escape.
    if (std::from_chars(text.data() + 1, end, byte, kHexadecimal).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

} // namespace

std::optional<Url> Url::parse(std::string_view text) {
    Url url = split(text);
    return url.scheme.empty() ? std::nullopt : std::optional(std::move(url));
}

Url Url::resolve(std::string_view reference) const {
    Url target = split(reference);
    if (target.scheme.empty()) {
        target.scheme = scheme;
        if (!target.authority) {
            target.authority = authority;
            // From the path "/a/b" with query "q", an empty reference keeps both, "?x" keeps only
            // the path, and "c" leads to "/a/c". The fragment of the base is never taken over.
            if (target.path.empty()) {
                target.path = path;
                target.query = target.query ? target.query : query;
            } else if (!target.path.starts_with('/')) {
                target.path.insert(0, folderOf(*this));
            }
        }
    }
    target.path = withoutDotSegments(target.path);
    return target;
}

std::string Url::text() const {
    const auto part = [](const char* prefix, const std::optional<std::string>& value) {
        // An empty part that is present keeps its mark, so a trailing "?" survives split() and
        // text().
        return value ? prefix + *value : std::string();
    };
    return scheme + ':' + part("//", authority) + path + part("?", query) + part("#", fragment);
}

std::string Url::host() const {
    const std::string both = hostAndPort(*this);
    // "[::1]:8080" gives "[::1]". A bracket that is not closed gives npos + 1 = 0 and thus an
    // empty host, which isHttp() turns down.
    return both.substr(0, both.starts_with('[') ? both.find(']') + 1 : both.find(':'));
}

std::string Url::origin() const {
    const std::string both = hostAndPort(*this);
    const bool hasUsualPort = (scheme == "http" && both.ends_with(":80")) ||
                              (scheme == "https" && both.ends_with(":443"));
    return scheme + "://" + (hasUsualPort ? host() : both);
}

bool Url::isHttp() const {
    return (scheme == "http" || scheme == "https") && !host().empty();
}

bool isHttpsAddress(std::string_view text) {
    const std::optional<Url> url = Url::parse(text);
    return url && url->scheme == "https" && url->isHttp();
}

std::string percentEncode(std::string_view text, std::string_view alsoKeep) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string encoded;
    for (const char c : text) {
        if (ascii::isLetterOrDigit(c) || kUnreserved.find(c) != kNotFound ||
            alsoKeep.find(c) != kNotFound) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> byte = escapedByte(text);
        // Decoded bytes are not looked at again: "%2541" gives "%41", not "A".
        decoded += byte.value_or(text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

std::string base64Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << kBitsPerByte | static_cast<unsigned char>(byte);
        // For the single byte "M", which is 77, 77 >> 2 gives digit 19, "T", with 2 bits left
        // over. Below, these are shifted up by 4 to digit 16, "Q", and two "=" fill the group:
        // "TQ==".
        for (count += kBitsPerByte; count >= kBitsPerDigit; count -= kBitsPerDigit) {
            text += kBase64Digits[bits >> (count - kBitsPerDigit) & kDigitMask];
        }
    }
    if (count > 0) {
        text += kBase64Digits[bits << (kBitsPerDigit - count) & kDigitMask];
    }
    return text.append((kDigitsPerGroup - text.size() % kDigitsPerGroup) % kDigitsPerGroup, '=');
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        if (c == '=' || ascii::isBlank(c)) {
            continue;
        }
        const std::size_t digit = kBase64Digits.find(c);
        if (digit == kNotFound) {
            return std::nullopt;
        }
        bits = bits << kBitsPerDigit | static_cast<std::uint32_t>(digit);
        count += kBitsPerDigit;
        // "TQ" brings 12 bits, 19 << 6 | 16 = 1232; shifting out the 4 extra gives 77, "M". The
        // cast cuts off the bits of earlier bytes, and fewer than 8 left at the end are dropped.
        if (count >= kBitsPerByte) {
            count -= kBitsPerByte;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

} // namespace engine
