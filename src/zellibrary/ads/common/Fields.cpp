/*
 * Turns members of a JSON object into typed optional values and reports what does not fit. The
 * accessors go through `read`, which pairs a converter with the words for its error message; the
 * `required` variants then refuse an absent value as well. `objectOf` checks the object once, in
 * the constructor, so later look-ups need no check of their own.
 */
#include "zellibrary/ads/common/Fields.hpp"

#include "engine/core/Error.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace zel {
namespace {

using engine::Json;

[[noreturn]] void refuse(std::string_view name, std::string_view expected) {
    throw engine::Error(fmt::format("\"{}\" is not {}", name, expected));
}

// A converter answers with an empty optional for whatever it cannot take, null included. Testing
// the value for null afterwards separates an absent member from a wrong one. A flag of false or a
// number 0 is a filled optional and passes.
template <class Convert>
auto read(const Json& object, std::string_view key, Convert convert, std::string_view expected) {
    const Json& value = engine::member(object, key);
    auto converted = convert(value);
    if (!converted && !value.is_null()) {
        refuse(key, expected);
    }
    return converted;
}

std::string required(std::optional<std::string> value, std::string_view key) {
    if (!value) {
        throw engine::Error(fmt::format("\"{}\" is missing", key));
    }
    return std::move(*value);
}

std::optional<int> asWeight(const Json& value) {
    const auto weight = engine::asInt(value);
    // An empty optional compares as less than any number, so a value that is no integer fails this
    // test just as -1 does. 0 is kept.
    return weight >= 0 ? weight : std::nullopt;
}

std::optional<std::string> asIdentifier(const Json& value) {
    // Floating-point numbers are formatted here, 1.5 as "1.5"; whole numbers go through the JSON
    // writer.
    if (value.is_number_float()) {
        return fmt::format("{}", value.get<double>());
    }
    return value.is_number() ? engine::toJsonText(value) : engine::asString(value);
}

std::optional<std::vector<std::string>> asNames(const Json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const Json& item : value) {
        if (!item.is_string()) {
            // One item that is not text rejects the whole list. An empty array still gives an
            // empty list, not an absent one.
            return std::nullopt;
        }
        names.push_back(item.get<std::string>());
    }
    return names;
}

/// Null, and "[]" or "{}", which some writers of JSON cannot tell apart.
bool isEmptyTable(const Json& value) {
    // For nlohmann's JSON, only null and containers without elements are empty. The text "" is
    // not, so it is refused where a list or an object is expected.
    return value.empty();
}

} // namespace

Fields::Fields(const Json& object, std::string_view name) : object_(objectOf(object, name)) {}

const Json& Fields::operator[](std::string_view key) const {
    return engine::member(object_, key);
}

std::optional<bool> Fields::flag(std::string_view key) const {
    return read(object_, key, engine::asBool, "true or false");
}

std::optional<double> Fields::number(std::string_view key) const {
    return read(object_, key, engine::asNumber, "a number");
}

std::optional<int> Fields::weight(std::string_view key) const {
    return read(object_, key, asWeight, "a whole number from 0");
}

std::optional<std::string> Fields::text(std::string_view key) const {
    return read(object_, key, engine::asString, "text");
}

std::optional<std::string> Fields::identifier(std::string_view key) const {
    return read(object_, key, asIdentifier, "text or a number");
}

std::optional<std::vector<std::string>> Fields::names(std::string_view key) const {
    return read(object_, key, asNames, "a list of names");
}

std::map<std::string, std::string> Fields::table(std::string_view key) const {
    std::map<std::string, std::string> table;
    for (const auto& [name, value] : objectOf((*this)[key], key).items()) {
        if (value.is_structured()) {
            // The message names the table, not the nested member.
            refuse(key, "a table of plain values");
        }
        if (!value.is_null()) {
            // Flags are neither text nor number and fall back to their JSON form. Null members are
            // left out of the result.
            table[name] = asIdentifier(value).value_or(engine::toJsonText(value));
        }
    }
    return table;
}

std::string Fields::requiredText(std::string_view key) const {
    return required(text(key), key);
}

std::string Fields::requiredIdentifier(std::string_view key) const {
    return required(identifier(key), key);
}

const Json& listOf(const Json& value, std::string_view name) {
    // An empty object passes as a list, and in `objectOf` an empty array passes as an object; with
    // any element in it, the wrong container throws.
    if (!value.is_array() && !isEmptyTable(value)) {
        refuse(name, "a list");
    }
    return engine::asArray(value);
}

const Json& objectOf(const Json& value, std::string_view name) {
    if (!value.is_object() && !isEmptyTable(value)) {
        refuse(name, "an object");
    }
    return engine::asObject(value);
}

} // namespace zel
