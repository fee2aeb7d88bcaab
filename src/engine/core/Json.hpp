#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

/// The boundary for JSON that comes from outside. Nothing here throws: a value that is missing or
/// of the wrong type is absent.

namespace engine {

using Json = nlohmann::json;

/// Nothing for text that is not JSON or is nested deeper than any honest document.
std::optional<Json> parseJson(std::string_view text);
/// Compact text; bytes that are not UTF-8 are replaced.
std::string toJsonText(const Json& value);

/// The member `key` of `object`; null when there is none or `object` is no object.
const Json& member(const Json& object, std::string_view key);

std::optional<bool> asBool(const Json& value);
/// Finite numbers only.
std::optional<double> asNumber(const Json& value);
/// Whole numbers that fit an `int`, also when written as 3.0.
std::optional<int> asInt(const Json& value);
std::optional<std::string> asString(const Json& value);
/// `value` itself when it is an array, else an empty array.
const Json& asArray(const Json& value);
/// `value` itself when it is an object, else an empty object.
const Json& asObject(const Json& value);

/// The finite number that the whole of `text` spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

} // namespace engine
