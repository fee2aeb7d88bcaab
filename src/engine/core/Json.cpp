/*
 * Parses, prints and reads JSON so that bad input ends as an absent value. `parseJson` measures
 * the nesting before the library builds a document. The accessors then chain without checks in
 * between: `member`, `asArray` and `asObject` return references, either to the value passed in or
 * inside it, which must outlive them, or to shared constants for what is absent.
 */
#include "engine/core/Json.hpp"

#include "engine/core/Ascii.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Copying, comparing and printing a document all recurse, so depth is bounded at the door.
constexpr int kMaxDepth = 100;

// Counts brackets outside strings and stops at the 101st open level. Whether they match is left to
// the parser.
bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            i += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > kMaxDepth;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (isNestedTooDeeply(text)) {
        return std::nullopt;
    }
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return std::make_optional(std::move(value));
}

std::string toJsonText(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    static const Json kNull;
    // `find` gives `end()` for a value that is no object, so no type check is needed.
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::optional<bool> asBool(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<double> asNumber(const Json& value) {
    if (value.is_number() && std::isfinite(value.get<double>())) {
        return value.get<double>();
    }
    return std::nullopt;
}

std::optional<int> asInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    const auto number = asNumber(value);
    // The range is checked before the cast, which would be undefined for a value such as 3e9.
    if (number && *number == std::trunc(*number) && *number >= Limits::min() &&
        *number <= Limits::max()) {
        return static_cast<int>(*number);
    }
    return std::nullopt;
}

std::optional<std::string> asString(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

const Json& asArray(const Json& value) {
    static const Json kEmpty = Json::array();
    return value.is_array() ? value : kEmpty;
}

const Json& asObject(const Json& value) {
    static const Json kEmpty = Json::object();
    return value.is_object() ? value : kEmpty;
}

std::optional<double> parseNumber(std::string_view text) {
    text = ascii::trim(text);
    // `from_chars` refuses a leading plus, so one is dropped: `+5` gives 5. `+-5` keeps its plus
    // and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `12px` stops before the end and is refused; `inf` parses but is not finite.
    if (error == std::errc() && stop == end && std::isfinite(number)) {
        return number;
    }
    return std::nullopt;
}

} // namespace engine
